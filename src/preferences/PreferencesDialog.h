// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

#include <array>
#include <memory>

#include "common/AppSettings.h"
#include "common/DialogSeam.h"
#include "gui/GuiSettings.h"
#include "common/SignalHub.h"
#include "config/ServerListUpdater.h"
#include "config/ServerList.h"

class QFont;
class LanguageChooser;
class LookupPreferences;
class QLabel;
class QModelIndex;
class QToolButton;
class Ui_PreferencesDialogClass;

// The preferences: update check, time-out and the age of cached answers
// (General), colours and fonts of answer chunks and log lines and the
// language of the next start (Appearance),
// the protocol order and the proxy (Lookups), all stored only on OK; the fallback server with its exclusive use (WhoIs
// Servers), stored at once; and the history, cleared at once.
class PreferencesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PreferencesDialog(QWidget *parent = nullptr);
    ~PreferencesDialog() override;

    void drawColorOnToolButton(QToolButton *button, QColor colour);
    static QString getStyleFromFont(const QFont &font);
    static QString getButtonCaptionFromFont(const QFont &font);
    void updateFontFontButtonExampleLabel(QString &style, QToolButton *button, QLabel *example);
    void updateColorColorButtonExampleLabel(QColor &colour, QToolButton *button, QLabel *example,
                                            bool background);

    // Asks before the history and the stored answers go; tests answer it.
    DialogSeam<bool(QWidget *parent)> confirmClearHistory;

    // Stores the fallback server chosen in the chooser while selection is live.
    void on_fallbackComboBox_currentIndexChanged(const QString &text);

public Q_SLOTS:
    void on_fallbackComboBox_currentIndexChanged(int index);
    void on_pbUpdate_clicked();
    // Forgets the query history and the stored answers, at once.
    void on_pbClearHistory_clicked();
    void configurationIsUpdated();
    void newServerInserted(const QModelIndex &parent, int start, int end);
    void serversListChangedHandler();
    void fallbackCBStateChanged(int state);
    void saveRegistrySettings();
    void on_tb_chunkHeaderBG_clicked();
    void on_tb_chunkHeaderFG_clicked();
    void on_chunkHeaderFont_clicked();
    void on_tb_chunkContentBG_clicked();
    void on_tb_chunkContentFG_clicked();
    void on_chunkContentFont_clicked();
    void on_tb_infMsgColor_clicked();
    void on_infMsgFont_clicked();
    void on_tb_wrnMsgColor_clicked();
    void on_wrnMsgFont_clicked();
    void on_tb_errMsgColor_clicked();
    void on_errMsgFont_clicked();

private:
    // One line of the Appearance tab: its working values, their keys and widgets.
    struct AppearanceRow
    {
        QColor *foreground;
        QColor *background; // null for log lines, which have no background
        QString *style;
        AppSettings::Key foregroundKey;
        AppSettings::Key backgroundKey;
        AppSettings::Key styleKey;
        QToolButton *foregroundButton;
        QToolButton *backgroundButton;
        QToolButton *fontButton;
        QLabel *example;
    };

    void loadAppearance();
    void fillFallbackChooser();
    void selectFallbackServer();
    void connectServerInsertion(bool on);
    void showConfigurationDate();
    AppearanceRow *rowOf(const QLabel *example);
    // The example's style sheet: the font style followed by its colours,
    // rebuilt whole so a change of one colour never touches the other.
    static QString exampleStyleSheet(const AppearanceRow &row);
    static QFont exampleFont(QLabel *example);

    std::unique_ptr<Ui_PreferencesDialogClass> ui;
    LookupPreferences *m_lookups = nullptr; // a page of the tab widget
    LanguageChooser *m_language = nullptr;  // under the Appearance rows
    std::shared_ptr<const ServerList> serverList;
    ServerListUpdater updateNotifier;
    SignalHub signalProvider;

    QColor chunkHeaderBG;
    QColor chunkHeaderFG;
    QString chunkHeaderStyle;
    QColor chunkContentBG;
    QColor chunkContentFG;
    QString chunkContentStyle;
    QColor infMsgColor;
    QString infMsgStyle;
    QColor wrnMsgColor;
    QString wrnMsgStyle;
    QColor errMsgColor;
    QString errMsgStyle;

    std::array<AppearanceRow, 5> rows{};
    bool serverInsertionGuard = false;
    bool fallbackSelectionLive = false;
};
