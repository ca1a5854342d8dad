// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferences/PreferencesDialog.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

#include <cmath>

#include "common/ServerAddress.h"
#include "gui/ServerListUpdateDialog.h"
#include "config/CurrentServerList.h"
#include "config/ServerSettings.h"
#include "preferences/LanguageChooser.h"
#include "preferences/LookupPreferences.h"
#include "preferences/PreferenceChoosers.h"
#include "store/AnswerCache.h"
#include "store/LookupHistory.h"
#include "store/StoreConnection.h"
#include "ui_PreferencesDialog.h"

namespace {


} // namespace

PreferencesDialog::PreferencesDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_PreferencesDialogClass>())
{
    serverInsertionGuard = false;
    serverList = CurrentServerList::get();
    ui->setupUi(this);
    // Platforms without sheets get an ordinary modal dialog.
    setModal(true);

    rows = {{
        {&chunkHeaderFG, &chunkHeaderBG, &chunkHeaderStyle, AppSettings::ChunkHeaderFG,
         AppSettings::ChunkHeaderBG, AppSettings::ChunkHeaderFont, ui->tb_chunkHeaderFG,
         ui->tb_chunkHeaderBG, ui->chunkHeaderFont, ui->chunkHeaderExample},
        {&chunkContentFG, &chunkContentBG, &chunkContentStyle, AppSettings::ChunkContentFG,
         AppSettings::ChunkContentBG, AppSettings::ChunkContentFont, ui->tb_chunkContentFG,
         ui->tb_chunkContentBG, ui->chunkContentFont, ui->chunkContentExample},
        {&infMsgColor, nullptr, &infMsgStyle, AppSettings::InfMsgColor, AppSettings::KeyCount,
         AppSettings::InfMsgFont, ui->tb_infMsgColor, nullptr, ui->infMsgFont, ui->infMsgExample},
        {&wrnMsgColor, nullptr, &wrnMsgStyle, AppSettings::WrnMsgColor, AppSettings::KeyCount,
         AppSettings::WrnMsgFont, ui->tb_wrnMsgColor, nullptr, ui->wrnMsgFont, ui->wrnMsgExample},
        {&errMsgColor, nullptr, &errMsgStyle, AppSettings::ErrMsgColor, AppSettings::KeyCount,
         AppSettings::ErrMsgFont, ui->tb_errMsgColor, nullptr, ui->errMsgFont, ui->errMsgExample},
    }};

    showConfigurationDate();
    fillFallbackChooser();

    connect(&updateNotifier, &ServerListUpdater::finished, this,
            &PreferencesDialog::configurationIsUpdated);
    connect(&signalProvider, &SignalHub::serversListChanged, this,
            &PreferencesDialog::serversListChangedHandler);

    ui->fbexCheckBox->setChecked(ServerSettings::isFallbackExclusive());
    connect(ui->fbexCheckBox, &QCheckBox::stateChanged, this,
            &PreferencesDialog::fallbackCBStateChanged);

    // After the designer's connection to accept().
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this,
            &PreferencesDialog::saveRegistrySettings);

    ui->EnableChkUpdCheckBox->setChecked(AppSettings::intValue(AppSettings::ChkUpdDisable) == 0);
    // The spin box's range clamps a stored value outside it.
    // Shown in seconds, kept in milliseconds.
    ui->spinBox->setValue(AppSettings::timeout() / 1000.0);
    ui->cacheAgeSpinBox->setValue(AppSettings::intValue(AppSettings::CacheMaxAge) / 60);

    loadAppearance();
    m_language = new LanguageChooser(ui->tabColors);
    ui->appearanceLayout->addWidget(m_language);

    m_lookups = new LookupPreferences(this);
    ui->tabWidget->addTab(m_lookups, tr("Lookups"));
    connect(m_lookups, &LookupPreferences::completeChanged, this, [this](bool complete) {
        if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
            ok->setEnabled(complete);
    });
}

PreferencesDialog::~PreferencesDialog() = default;

QString PreferencesDialog::getStyleFromFont(const QFont &font)
{
    return GuiSettings::styleOf(font);
}

QString PreferencesDialog::getButtonCaptionFromFont(const QFont &font)
{
    //: Caption of a font button in Preferences > Appearance; %1 the font family, %2 its size in points.
    QString caption = tr("%1, %2").arg(font.family()).arg(font.pointSize());
    QString flags;
    if (font.weight() > QFont::Normal)
        flags += QLatin1Char('B');
    if (font.style() != QFont::StyleNormal)
        flags += QLatin1Char('I');
    if (font.underline())
        flags += QLatin1Char('U');
    if (font.strikeOut())
        flags += QLatin1Char('S');
    if (!flags.isEmpty())
        //: Appended to a font button's caption; %1 the style letters B(old), I(talic),
        //: U(nderline), S(trike-out), kept as they are.
        caption += tr(", %1").arg(flags);
    return caption;
}

void PreferencesDialog::drawColorOnToolButton(QToolButton *button, QColor colour)
{
    QImage swatch(24, 8, QImage::Format_ARGB32_Premultiplied);
    swatch.fill(Qt::transparent);
    {
        QPainter painter(&swatch);
        painter.setPen(QColor(202, 202, 202));
        painter.setBrush(QBrush(colour, Qt::SolidPattern));
        painter.drawRect(0, 0, 23, 7);
    }
    button->setIcon(QIcon(QPixmap::fromImage(swatch)));
}

void PreferencesDialog::loadAppearance()
{
    for (AppearanceRow &row : rows) {
        *row.style = AppSettings::stringValue(row.styleKey);
        *row.foreground = GuiSettings::colour(row.foregroundKey);
        drawColorOnToolButton(row.foregroundButton, *row.foreground);
        if (row.background) {
            *row.background = GuiSettings::colour(row.backgroundKey);
            drawColorOnToolButton(row.backgroundButton, *row.background);
        }
        row.example->setStyleSheet(exampleStyleSheet(row));
        row.fontButton->setText(getButtonCaptionFromFont(exampleFont(row.example)));
    }
}

QString PreferencesDialog::exampleStyleSheet(const AppearanceRow &row)
{
    QString sheet = *row.style + QStringLiteral("color: %1;").arg(row.foreground->name());
    if (row.background)
        sheet += QStringLiteral("background-color: %1;").arg(row.background->name());
    return sheet;
}

QFont PreferencesDialog::exampleFont(QLabel *example)
{
    // The style sheet's font reaches font() once the label is polished.
    example->ensurePolished();
    return example->font();
}

PreferencesDialog::AppearanceRow *PreferencesDialog::rowOf(const QLabel *example)
{
    for (AppearanceRow &row : rows)
        if (row.example == example)
            return &row;
    return nullptr;
}

void PreferencesDialog::updateColorColorButtonExampleLabel(QColor &colour, QToolButton *button,
                                                                QLabel *example, bool background)
{
    Q_UNUSED(background)
    const std::optional<QColor> chosen = PreferenceChoosers::chooseColor(this, colour);
    if (!chosen || *chosen == colour)
        return;
    colour = *chosen;
    if (const AppearanceRow *row = rowOf(example))
        example->setStyleSheet(exampleStyleSheet(*row));
    drawColorOnToolButton(button, colour);
}

void PreferencesDialog::updateFontFontButtonExampleLabel(QString &style, QToolButton *button,
                                                              QLabel *example)
{
    const QFont current = exampleFont(example);
    const std::optional<QFont> chosen = PreferenceChoosers::chooseFont(this, current);
    if (!chosen || *chosen == current)
        return;
    style = getStyleFromFont(*chosen);
    if (const AppearanceRow *row = rowOf(example))
        example->setStyleSheet(exampleStyleSheet(*row));
    button->setText(getButtonCaptionFromFont(*chosen));
}

void PreferencesDialog::on_tb_chunkHeaderFG_clicked()
{
    updateColorColorButtonExampleLabel(chunkHeaderFG, ui->tb_chunkHeaderFG, ui->chunkHeaderExample, false);
}

void PreferencesDialog::on_tb_chunkHeaderBG_clicked()
{
    updateColorColorButtonExampleLabel(chunkHeaderBG, ui->tb_chunkHeaderBG, ui->chunkHeaderExample, true);
}

void PreferencesDialog::on_chunkHeaderFont_clicked()
{
    updateFontFontButtonExampleLabel(chunkHeaderStyle, ui->chunkHeaderFont, ui->chunkHeaderExample);
}

void PreferencesDialog::on_tb_chunkContentFG_clicked()
{
    updateColorColorButtonExampleLabel(chunkContentFG, ui->tb_chunkContentFG, ui->chunkContentExample,
                                       false);
}

void PreferencesDialog::on_tb_chunkContentBG_clicked()
{
    updateColorColorButtonExampleLabel(chunkContentBG, ui->tb_chunkContentBG, ui->chunkContentExample,
                                       true);
}

void PreferencesDialog::on_chunkContentFont_clicked()
{
    updateFontFontButtonExampleLabel(chunkContentStyle, ui->chunkContentFont, ui->chunkContentExample);
}

void PreferencesDialog::on_tb_infMsgColor_clicked()
{
    updateColorColorButtonExampleLabel(infMsgColor, ui->tb_infMsgColor, ui->infMsgExample, false);
}

void PreferencesDialog::on_infMsgFont_clicked()
{
    updateFontFontButtonExampleLabel(infMsgStyle, ui->infMsgFont, ui->infMsgExample);
}

void PreferencesDialog::on_tb_wrnMsgColor_clicked()
{
    updateColorColorButtonExampleLabel(wrnMsgColor, ui->tb_wrnMsgColor, ui->wrnMsgExample, false);
}

void PreferencesDialog::on_wrnMsgFont_clicked()
{
    updateFontFontButtonExampleLabel(wrnMsgStyle, ui->wrnMsgFont, ui->wrnMsgExample);
}

void PreferencesDialog::on_tb_errMsgColor_clicked()
{
    updateColorColorButtonExampleLabel(errMsgColor, ui->tb_errMsgColor, ui->errMsgExample, false);
}

void PreferencesDialog::on_errMsgFont_clicked()
{
    updateFontFontButtonExampleLabel(errMsgStyle, ui->errMsgFont, ui->errMsgExample);
}

void PreferencesDialog::saveRegistrySettings()
{
    AppSettings::setValue(AppSettings::ChkUpdDisable, ui->EnableChkUpdCheckBox->isChecked() ? 0 : 1);
    AppSettings::setValue(AppSettings::Timeout, int(std::lround(ui->spinBox->value() * 1000.0)));
    // A colour the user left alone is not stored, so it keeps following the
    // desktop's palette.
    const auto storeChanged = [](AppSettings::Key key, const QColor &colour) {
        if (colour != GuiSettings::colour(key))
            GuiSettings::setColour(key, colour);
    };
    AppSettings::setValue(AppSettings::CacheMaxAge, ui->cacheAgeSpinBox->value() * 60);
    m_lookups->save();
    m_language->save();
    for (const AppearanceRow &row : rows) {
        if (row.background)
            storeChanged(row.backgroundKey, *row.background);
        storeChanged(row.foregroundKey, *row.foreground);
        AppSettings::setValue(row.styleKey, *row.style);
    }
    signalProvider.emitColorsWasChanged();
}

void PreferencesDialog::showConfigurationDate()
{
    ui->labelDateTime->setText(QLocale().toString(serverList->date(), QLocale::ShortFormat));
}

void PreferencesDialog::connectServerInsertion(bool on)
{
    QAbstractItemModel *model = ui->fallbackComboBox->model();
    disconnect(model, &QAbstractItemModel::rowsInserted, this, &PreferencesDialog::newServerInserted);
    if (on)
        connect(model, &QAbstractItemModel::rowsInserted, this, &PreferencesDialog::newServerInserted);
}

void PreferencesDialog::fillFallbackChooser()
{
    fallbackSelectionLive = false;
    const QStringList servers = ServerSettings::serverChoices(*serverList);
    connectServerInsertion(false);
    ui->fallbackComboBox->clear();
    ui->fallbackComboBox->addItems(servers);
    connectServerInsertion(true);
    selectFallbackServer();
    fallbackSelectionLive = true;
}

void PreferencesDialog::selectFallbackServer()
{
    const bool wasLive = fallbackSelectionLive;
    fallbackSelectionLive = false;
    // The chooser shows the fallback server or nothing; without one, a first
    // entry shown as selected would look like the fallback.
    int index = -1;
    if (const ServerRecord *fallback = ServerSettings::fallbackServer(*serverList))
        index = ui->fallbackComboBox->findText(ServerAddress{fallback->name, quint16(fallback->port)}.text(),
                                               Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui->fallbackComboBox->setCurrentIndex(index);
    fallbackSelectionLive = wasLive;
}

void PreferencesDialog::on_fallbackComboBox_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    on_fallbackComboBox_currentIndexChanged(ui->fallbackComboBox->itemText(index));
}

void PreferencesDialog::on_fallbackComboBox_currentIndexChanged(const QString &text)
{
    if (fallbackSelectionLive)
        ServerSettings::setFallbackServer(text, *serverList);
}

void PreferencesDialog::fallbackCBStateChanged(int state)
{
    ServerSettings::setFallbackExclusive(state == Qt::Checked);
}

void PreferencesDialog::newServerInserted(const QModelIndex &parent, int start, int end)
{
    Q_UNUSED(parent)
    if (serverInsertionGuard)
        return;
    serverInsertionGuard = true;
    for (int row = start; row <= end; ++row)
        ServerSettings::addUserServer(ui->fallbackComboBox->itemText(row), *serverList);
    serverInsertionGuard = false;
}

void PreferencesDialog::serversListChangedHandler()
{
    if (serverInsertionGuard)
        return;
    serverList = CurrentServerList::get();
    fillFallbackChooser();
}

void PreferencesDialog::configurationIsUpdated()
{
    serverList = CurrentServerList::get();
    showConfigurationDate();
    selectFallbackServer();
}

void PreferencesDialog::on_pbUpdate_clicked()
{
    // Deletes itself when the update pass ends.
    auto *progress = new ServerListUpdateDialog(this);
    progress->show();
}

void PreferencesDialog::on_pbClearHistory_clicked()
{
    const bool sure = confirmClearHistory.ask([](QWidget *parent) {
        return QMessageBox::question(parent, tr("Clear History"),
                                     tr("Forget every query in the history, and the answers kept for them?"),
                                     QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel)
            == QMessageBox::Yes;
    }, this);
    if (!sure)
        return;
    // The stored answers go too: they would tell the same queries.
    StoreConnection store;
    const bool cleared = LookupHistory(store).clear() && AnswerCache(store).clear();
    ui->pbClearHistory->setText(cleared ? tr("History Cleared") : tr("History Not Cleared"));
    ui->pbClearHistory->setToolTip(cleared ? QString() : store.errorText());
    ui->pbClearHistory->setEnabled(!cleared);
}
