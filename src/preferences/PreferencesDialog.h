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
class QLineEdit;
class QModelIndex;
class QToolButton;
class Ui_PreferencesDialogClass;

// The preferences: update check, time-out and the age of cached answers
// and the watch list's report command (General), colours and fonts of answer
// chunks and log lines and the language of the next start (Appearance),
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

private:
    // One line of the Appearance tab: its keys and widgets, and the working
    // values that OK stores.
    struct AppearanceRow
    {
        AppSettings::Key foregroundKey;
        AppSettings::Key backgroundKey; // KeyCount for log lines, which have no background
        AppSettings::Key styleKey;
        QToolButton *foregroundButton;
        QToolButton *backgroundButton; // null without a background
        QToolButton *fontButton;
        QLabel *example;
        QColor foreground;
        QColor background;
        QString style;

        bool hasBackground() const { return backgroundButton != nullptr; }
    };

    void loadAppearance();
    void alignAppearanceLabels();
    void connectAppearance();
    // The colour and font choosers of one row; the example follows the choice.
    void chooseColour(AppearanceRow &row, QColor &colour, QToolButton *button);
    void chooseFont(AppearanceRow &row);
    void addReportCommandField();
    void fillFallbackChooser();
    void selectFallbackServer();
    void connectServerInsertion(bool on);
    void showConfigurationDate();
    // The example's style sheet: the font style followed by its colours,
    // rebuilt whole so a change of one colour never touches the other.
    static QString exampleStyleSheet(const AppearanceRow &row);
    static QFont exampleFont(QLabel *example);

    std::unique_ptr<Ui_PreferencesDialogClass> m_ui;
    LookupPreferences *m_lookups = nullptr; // a page of the tab widget
    LanguageChooser *m_language = nullptr; // under the Appearance rows
    std::shared_ptr<const ServerList> m_serverList;
    ServerListUpdater m_updateNotifier;
    SignalHub m_signalHub;

    QLineEdit *m_reportCommand = nullptr;
    std::array<AppearanceRow, 5> m_rows{};
    bool m_serverInsertionGuard = false;
    bool m_fallbackSelectionLive = false;
};
