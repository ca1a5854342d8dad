// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferences/PreferencesDialog.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QIcon>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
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

// Fills the dialog from the settings and the current server list, then lets the two kinds of
// preference take separate paths. Appearance choices change the working values in m_rows and their
// examples, and saveRegistrySettings() writes them with the other fields after accept(). Changes
// to the fallback server go straight to ServerSettings, so m_fallbackSelectionLive and
// m_serverInsertionGuard keep the dialog's own refills from being taken for the user's choices.
// m_serverList is a shared snapshot that the update and list change handlers replace before they
// refresh the widgets.
PreferencesDialog::PreferencesDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui_PreferencesDialogClass>())
{
    m_serverInsertionGuard = false;
    // Must be set before showConfigurationDate() and fillFallbackChooser(), which dereference it.
    m_serverList = CurrentServerList::get();
    m_ui->setupUi(this);
    // Platforms without sheets get an ordinary modal dialog.
    setModal(true);

    // Needs the widgets that setupUi() created. The three empty values ending each row are the
    // working colours and style, which loadAppearance() fills. Log lines pair KeyCount with a null
    // button, and hasBackground() tests the button, so KeyCount is never used as a key.
    m_rows = {{
        {AppSettings::ChunkHeaderFG, AppSettings::ChunkHeaderBG, AppSettings::ChunkHeaderFont,
         m_ui->tb_chunkHeaderFG, m_ui->tb_chunkHeaderBG, m_ui->chunkHeaderFont, m_ui->chunkHeaderExample, {}, {}, {}},
        {AppSettings::ChunkContentFG, AppSettings::ChunkContentBG, AppSettings::ChunkContentFont,
         m_ui->tb_chunkContentFG, m_ui->tb_chunkContentBG, m_ui->chunkContentFont, m_ui->chunkContentExample, {}, {}, {}},
        {AppSettings::InfMsgColor, AppSettings::KeyCount, AppSettings::InfMsgFont, m_ui->tb_infMsgColor, nullptr,
         m_ui->infMsgFont, m_ui->infMsgExample, {}, {}, {}},
        {AppSettings::WrnMsgColor, AppSettings::KeyCount, AppSettings::WrnMsgFont, m_ui->tb_wrnMsgColor, nullptr,
         m_ui->wrnMsgFont, m_ui->wrnMsgExample, {}, {}, {}},
        {AppSettings::ErrMsgColor, AppSettings::KeyCount, AppSettings::ErrMsgFont, m_ui->tb_errMsgColor, nullptr,
         m_ui->errMsgFont, m_ui->errMsgExample, {}, {}, {}},
    }};

    showConfigurationDate();
    fillFallbackChooser();

    connect(&m_updateNotifier, &ServerListUpdater::finished, this,
            &PreferencesDialog::configurationIsUpdated);
    connect(&m_signalHub, &SignalHub::serversListChanged, this,
            &PreferencesDialog::serversListChangedHandler);

    // Set before the connection below, so showing the stored state does not write it back.
    m_ui->fbexCheckBox->setChecked(ServerSettings::isFallbackExclusive());
    connect(m_ui->fbexCheckBox, &QCheckBox::stateChanged, this,
            &PreferencesDialog::fallbackCBStateChanged);

    // After the designer's connection to accept().
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this,
            &PreferencesDialog::saveRegistrySettings);

    // The setting is a disable flag while the box says enable: a stored 0 shows as checked, and
    // saving a checked box writes 0 again.
    m_ui->EnableChkUpdCheckBox->setChecked(AppSettings::intValue(AppSettings::ChkUpdDisable) == 0);
    // The spin box's range clamps a stored value outside it.
    // Shown in seconds, kept in milliseconds.
    m_ui->spinBox->setValue(AppSettings::timeout() / 1000.0);
    // Saving multiplies by 60 again: a stored 3600 shows as 60 and goes back as 3600.
    m_ui->cacheAgeSpinBox->setValue(AppSettings::intValue(AppSettings::CacheMaxAge) / 60);

    loadAppearance();
    alignAppearanceLabels();
    connectAppearance();
    addReportCommandField();
    m_language = new LanguageChooser(m_ui->tabColors);
    m_ui->appearanceLayout->addWidget(m_language);

    m_lookups = new LookupPreferences(this);
    m_ui->tabWidget->addTab(m_lookups, tr("Lookups"));
    // An incomplete proxy disables OK, and completing it or choosing no proxy enables it again.
    // button() returns null when the box has no OK button.
    connect(m_lookups, &LookupPreferences::completeChanged, this, [this](bool complete) {
        if (QPushButton *ok = m_ui->buttonBox->button(QDialogButtonBox::Ok))
            ok->setEnabled(complete);
    });
}

// Defined here because the header only forward-declares Ui_PreferencesDialogClass, and unique_ptr
// needs the complete type to delete it.
PreferencesDialog::~PreferencesDialog() = default;

QString PreferencesDialog::getStyleFromFont(const QFont &font)
{
    return GuiSettings::styleOf(font);
}

QString PreferencesDialog::getButtonCaptionFromFont(const QFont &font)
{
    //: Caption of a font button in Preferences > Appearance; %1 the font family, %2 its size in points.
    QString caption = tr("%1, %2").arg(font.family()).arg(font.pointSize());
    // The letters gather in a fixed order: a bold italic Sans of 10 points gives "BI" and the
    // caption "Sans, 10, BI". A plain font gets no third part.
    QString flags;
    // Every weight above Normal counts as bold here, so a medium or demi-bold font shows the B
    // too.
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
        // The painter must end before the image is converted below, hence the block around it.
        QPainter painter(&swatch);
        painter.setPen(QColor(202, 202, 202));
        painter.setBrush(QBrush(colour, Qt::SolidPattern));
        // The one-pixel outline adds to the size given, so 23 by 7 fills the image of 24 by 8 to
        // its edges.
        painter.drawRect(0, 0, 23, 7);
    }
    button->setIcon(QIcon(QPixmap::fromImage(swatch)));
}

void PreferencesDialog::loadAppearance()
{
    for (AppearanceRow &row : m_rows) {
        row.style = AppSettings::stringValue(row.styleKey);
        row.foreground = GuiSettings::colour(row.foregroundKey);
        drawColorOnToolButton(row.foregroundButton, row.foreground);
        if (row.hasBackground()) {
            row.background = GuiSettings::colour(row.backgroundKey);
            drawColorOnToolButton(row.backgroundButton, row.background);
        }
        // The style sheet has to be set before the caption is made, because exampleFont() reads
        // the font back from the label.
        row.example->setStyleSheet(exampleStyleSheet(row));
        row.fontButton->setText(getButtonCaptionFromFont(exampleFont(row.example)));
    }
}

QString PreferencesDialog::exampleStyleSheet(const AppearanceRow &row)
{
    // The parts are joined without a separator, so a style that is not empty must end in a
    // semicolon. "font-size: 10pt;" with red gives "font-size: 10pt;color: #ff0000;".
    QString sheet = row.style + QStringLiteral("color: %1;").arg(row.foreground.name());
    if (row.hasBackground())
        sheet += QStringLiteral("background-color: %1;").arg(row.background.name());
    return sheet;
}

QFont PreferencesDialog::exampleFont(QLabel *example)
{
    // The style sheet's font reaches font() once the label is polished.
    example->ensurePolished();
    return example->font();
}

void PreferencesDialog::alignAppearanceLabels()
{
    // As wide as the widest, so the rows line up and a longer translation
    // is never cut.
    const std::array<QLabel *, 5> labels{m_ui->cServRespHeaderLabel, m_ui->cServRespContentLabel,
                                         m_ui->cInfMsgLabel, m_ui->cWrnMsgLabel, m_ui->cErrMsgLabel};
    int width = 0;
    // Two passes, since the widest is known only after the first: hints of 80, 120 and 95 give
    // each label a minimum of 120.
    for (QLabel *label : labels)
        width = std::max(width, label->sizeHint().width());
    for (QLabel *label : labels)
        label->setMinimumWidth(width);
}

void PreferencesDialog::connectAppearance()
{
    for (AppearanceRow &row : m_rows) {
        // The lambdas keep a reference to the element of m_rows, not to a copy, so a click works
        // on the values that OK stores. The array is a member of fixed size, so its elements stay
        // in place as long as the dialog lives.
        connect(row.foregroundButton, &QToolButton::clicked, this,
                [this, &row] { chooseColour(row, row.foreground, row.foregroundButton); });
        if (row.hasBackground())
            connect(row.backgroundButton, &QToolButton::clicked, this,
                    [this, &row] { chooseColour(row, row.background, row.backgroundButton); });
        connect(row.fontButton, &QToolButton::clicked, this, [this, &row] { chooseFont(row); });
    }
}

void PreferencesDialog::chooseColour(AppearanceRow &row, QColor &colour, QToolButton *button)
{
    const std::optional<QColor> chosen = PreferenceChoosers::chooseColor(this, colour);
    // A cancel and an unchanged colour both leave the row as it is.
    if (!chosen || *chosen == colour)
        return;
    // colour refers to the row's own foreground or background, so it must be assigned before
    // exampleStyleSheet() reads the row.
    colour = *chosen;
    row.example->setStyleSheet(exampleStyleSheet(row));
    drawColorOnToolButton(button, colour);
}

void PreferencesDialog::chooseFont(AppearanceRow &row)
{
    // The row keeps no QFont, only style text, so the starting font comes from the example label.
    const QFont current = exampleFont(row.example);
    const std::optional<QFont> chosen = PreferenceChoosers::chooseFont(this, current);
    // Accepting the same font keeps the stored style text as it was instead of writing it anew
    // through styleOf().
    if (!chosen || *chosen == current)
        return;
    row.style = getStyleFromFont(*chosen);
    row.example->setStyleSheet(exampleStyleSheet(row));
    row.fontButton->setText(getButtonCaptionFromFont(*chosen));
}

void PreferencesDialog::addReportCommandField()
{
    auto *label = new QLabel(tr("&Report command of watch list checks:"));
    m_reportCommand = new QLineEdit(AppSettings::stringValue(AppSettings::WatchReportCommand));
    m_reportCommand->setObjectName(QStringLiteral("reportCommandEdit"));
    m_reportCommand->setPlaceholderText(tr("none"));
    //: Tool tip of the report command field; the JSON key "reports" stays as it is.
    m_reportCommand->setToolTip(tr("Run after each check of the Watch List window that has something to report, "
                                   "with the reports as JSON ({\"reports\": [...]}) on its standard input. "
                                   "Words are split as a shell would, but no shell runs it."));
    // The label and the field share a plain box layout, which sets no buddy by itself; without
    // this the label's shortcut would not reach the field.
    label->setBuddy(m_reportCommand);
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_reportCommand, 1);
    // Above the history's button and the stretch below it.
    m_ui->generalLayout->insertLayout(m_ui->generalLayout->indexOf(m_ui->historyLayout), row);
}

// Runs on OK, after the dialog has been accepted, so nothing here can keep it open.
void PreferencesDialog::saveRegistrySettings()
{
    AppSettings::setValue(AppSettings::ChkUpdDisable, m_ui->EnableChkUpdCheckBox->isChecked() ? 0 : 1);
    // Rounds instead of truncating, so a product that lands just below a whole number does not
    // lose a millisecond; 2.5 seconds become 2500.
    AppSettings::setValue(AppSettings::Timeout, int(std::lround(m_ui->spinBox->value() * 1000.0)));
    // A colour the user left alone is not stored, so it keeps following the
    // desktop's palette.
    const auto storeChanged = [](AppSettings::Key key, const QColor &colour) {
        // colour() is also what loadAppearance() read, so an untouched colour compares equal and
        // is skipped.
        if (colour != GuiSettings::colour(key))
            GuiSettings::setColour(key, colour);
    };
    AppSettings::setValue(AppSettings::CacheMaxAge, m_ui->cacheAgeSpinBox->value() * 60);
    m_lookups->save();
    m_language->save();
    for (const AppearanceRow &row : m_rows) {
        if (row.hasBackground())
            storeChanged(row.backgroundKey, row.background);
        storeChanged(row.foregroundKey, row.foreground);
        AppSettings::setValue(row.styleKey, row.style);
    }
    AppSettings::setValue(AppSettings::WatchReportCommand, m_reportCommand->text().trimmed());
    // Sent last, so that a receiver reading the settings finds the new colours and styles already
    // stored.
    m_signalHub.emitColoursChanged();
}

void PreferencesDialog::showConfigurationDate()
{
    m_ui->labelDateTime->setText(QLocale().toString(m_serverList->date(), QLocale::ShortFormat));
}

// Turns the reaction to new chooser rows on or off. Disconnecting first in both cases means a
// repeated call with true leaves one connection; with two, each new row would be handled twice.
void PreferencesDialog::connectServerInsertion(bool on)
{
    QAbstractItemModel *model = m_ui->fallbackComboBox->model();
    disconnect(model, &QAbstractItemModel::rowsInserted, this, &PreferencesDialog::newServerInserted);
    if (on)
        connect(model, &QAbstractItemModel::rowsInserted, this, &PreferencesDialog::newServerInserted);
}

void PreferencesDialog::fillFallbackChooser()
{
    // Clearing and filling the chooser moves its current index, which would otherwise be stored as
    // a new fallback server.
    m_fallbackSelectionLive = false;
    const QStringList servers = ServerSettings::serverChoices(*m_serverList);
    // addItems() inserts rows too; with the connection in place, newServerInserted() would pass
    // every listed server to addUserServer().
    connectServerInsertion(false);
    m_ui->fallbackComboBox->clear();
    m_ui->fallbackComboBox->addItems(servers);
    connectServerInsertion(true);
    selectFallbackServer();
    m_fallbackSelectionLive = true;
}

void PreferencesDialog::selectFallbackServer()
{
    // Restores the earlier state instead of setting true: within fillFallbackChooser() the
    // selection stays off until that method ends, while after configurationIsUpdated() it is live
    // again if it was before.
    const bool wasLive = m_fallbackSelectionLive;
    m_fallbackSelectionLive = false;
    // The chooser shows the fallback server or nothing; without one, a first
    // entry shown as selected would look like the fallback.
    int index = -1;
    // findText() compares the whole text with case, so the entry must read exactly as
    // ServerAddress writes it. With no match the index is -1, which clears the selection.
    if (const ServerRecord *fallback = ServerSettings::fallbackServer(*m_serverList))
        index = m_ui->fallbackComboBox->findText(ServerAddress{fallback->name, quint16(fallback->port)}.text(),
                                               Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_ui->fallbackComboBox->setCurrentIndex(index);
    m_fallbackSelectionLive = wasLive;
}

void PreferencesDialog::on_fallbackComboBox_currentIndexChanged(int index)
{
    // An index of -1 means nothing is selected; it leaves the stored fallback server alone.
    if (index < 0)
        return;
    // Calls the overload taking text, which does the storing. That one is not declared as a slot,
    // so connecting slots by name picks this one.
    on_fallbackComboBox_currentIndexChanged(m_ui->fallbackComboBox->itemText(index));
}

void PreferencesDialog::on_fallbackComboBox_currentIndexChanged(const QString &text)
{
    if (m_fallbackSelectionLive)
        ServerSettings::setFallbackServer(text, *m_serverList);
}

void PreferencesDialog::fallbackCBStateChanged(int state)
{
    // Stored at once, without waiting for OK.
    ServerSettings::setFallbackExclusive(state == Qt::Checked);
}

void PreferencesDialog::newServerInserted(const QModelIndex &parent, int start, int end)
{
    Q_UNUSED(parent)
    if (m_serverInsertionGuard)
        return;
    // While this is set, serversListChangedHandler() returns early. A list change signalled by
    // addUserServer() would otherwise clear and refill the chooser while its rows are still being
    // read.
    m_serverInsertionGuard = true;
    // rowsInserted() gives both ends of the range inclusively, so start 3 and end 3 mean one new
    // row.
    for (int row = start; row <= end; ++row)
        ServerSettings::addUserServer(m_ui->fallbackComboBox->itemText(row), *m_serverList);
    m_serverInsertionGuard = false;
}

void PreferencesDialog::serversListChangedHandler()
{
    if (m_serverInsertionGuard)
        return;
    m_serverList = CurrentServerList::get();
    fillFallbackChooser();
}

void PreferencesDialog::configurationIsUpdated()
{
    // The new snapshot has to come first, as the date and the fallback server below are read from
    // it.
    m_serverList = CurrentServerList::get();
    showConfigurationDate();
    selectFallbackServer();
}

void PreferencesDialog::on_pbUpdate_clicked()
{
    // Deletes itself when the update pass ends.
    auto *progress = new ServerListUpdateDialog(this);
    // show() does not block, so the preferences are not held up in this slot while the update
    // runs.
    progress->show();
}

void PreferencesDialog::on_pbClearHistory_clicked()
{
    const bool sure = confirmClearHistory.ask([](QWidget *parent) {
        // Cancel is the default button, so pressing Enter at once forgets nothing.
        return QMessageBox::question(parent, tr("Clear History"),
                                     tr("Forget every query in the history, and the answers kept for them?"),
                                     QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel)
            == QMessageBox::Yes;
    }, this);
    if (!sure)
        return;
    // The stored answers go too: they would tell the same queries.
    StoreConnection store;
    // The answers are cleared only once the history has been; if the first step fails, the second
    // is not tried.
    const bool cleared = LookupHistory(store).clear() && AnswerCache(store).clear();
    m_ui->pbClearHistory->setText(cleared ? tr("History Cleared") : tr("History Not Cleared"));
    m_ui->pbClearHistory->setToolTip(cleared ? QString() : store.errorText());
    // After a failure the button stays enabled for another try, with the store's error as its tool
    // tip; after success it is disabled.
    m_ui->pbClearHistory->setEnabled(!cleared);
}
