// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>

#include "FormSynopsisFakes.h"
#include "PreferencesFixture.h"
#include "TestMain.h"
#include "app/MainWindow.h"
#include "common/AppSettings.h"
#include "common/SignalHub.h"
#include "gui/GuiSettings.h"
#include "net/ProxyChoice.h"
#include "net/ProxyPassword.h"
#include "preferences/PreferencesDialog.h"
#include "query/LookupForm.h"
#include "store/AnswerCache.h"
#include "store/LookupHistory.h"
#include "store/StoreConnection.h"

namespace {

// One line of the Appearance tab as the tests see it.
struct Row
{
    const char *example;
    const char *foregroundButton;
    const char *backgroundButton; // null for log lines
    const char *fontButton;
    AppSettings::Key foregroundKey;
    AppSettings::Key backgroundKey;
    AppSettings::Key styleKey;
};

const Row rows[] = {
    {"chunkHeaderExample", "tb_chunkHeaderFG", "tb_chunkHeaderBG", "chunkHeaderFont",
     AppSettings::ChunkHeaderFG, AppSettings::ChunkHeaderBG, AppSettings::ChunkHeaderFont},
    {"chunkContentExample", "tb_chunkContentFG", "tb_chunkContentBG", "chunkContentFont",
     AppSettings::ChunkContentFG, AppSettings::ChunkContentBG, AppSettings::ChunkContentFont},
    {"infMsgExample", "tb_infMsgColor", nullptr, "infMsgFont", AppSettings::InfMsgColor,
     AppSettings::KeyCount, AppSettings::InfMsgFont},
    {"wrnMsgExample", "tb_wrnMsgColor", nullptr, "wrnMsgFont", AppSettings::WrnMsgColor,
     AppSettings::KeyCount, AppSettings::WrnMsgFont},
    {"errMsgExample", "tb_errMsgColor", nullptr, "errMsgFont", AppSettings::ErrMsgColor,
     AppSettings::KeyCount, AppSettings::ErrMsgFont},
};

QColor swatchColour(QToolButton *button, int x = 5, int y = 4)
{
    return QColor(button->icon().pixmap(QSize(24, 8)).toImage().pixel(x, y));
}

QString sheetOf(const QString &style, const QColor &fg, const std::optional<QColor> &bg)
{
    QString sheet = style + QStringLiteral("color: %1;").arg(fg.name());
    if (bg)
        sheet += QStringLiteral("background-color: %1;").arg(bg->name());
    return sheet;
}

void press(PreferencesDialog &dialog, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(dialog, "buttonBox")->button(which)->click();
}

QColor paletteColour(QPalette::ColorRole role)
{
    return QApplication::palette().color(QPalette::Active, role);
}

// The server bands' default background: the palette's highlight.
QColor headerBackground()
{
    return paletteColour(QPalette::Highlight);
}

QFont appFont()
{
    return QApplication::font();
}

// A font of an installed family that differs from the application font.
QFont otherFont(int size, bool bold, bool italic, bool underline, bool strikeOut)
{
    QFont font(appFont().family());
    font.setPointSize(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return font;
}

QList<QTextTable *> tablesOf(QTextDocument *document)
{
    QList<QTextTable *> tables;
    for (QTextFrame *frame : document->rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            tables << table;
    return tables;
}

QColor cellForeground(QTextTable *table)
{
    return table->cellAt(0, 0).firstCursorPosition().block().begin().fragment().charFormat()
        .foreground().color();
}

// The colour of the first piece of log text that contains `text`.
std::optional<QColor> logColourOf(QTextDocument *log, const QString &text)
{
    for (QTextBlock block = log->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat().foreground().color();
    return std::nullopt;
}

quint16 refusedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

class TestPreferencesDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshStoreShowsDefaults()
    {
        PreferencesFixture fx;
        PreferencesDialog dialog(nullptr);
        QVERIFY(dialog.isModal());
        QVERIFY(child<QCheckBox>(dialog, "EnableChkUpdCheckBox")->isChecked());
        QCOMPARE(child<QDoubleSpinBox>(dialog, "spinBox")->value(), 10.0);

        const QString style = GuiSettings::styleOf(appFont());
        // The answer's colours follow the palette, the log's keep their hues.
        const QColor defaults[][2] = {{paletteColour(QPalette::HighlightedText), headerBackground()},
                                      {paletteColour(QPalette::Text), paletteColour(QPalette::Base)},
                                      {QColor("#00a000"), QColor()},
                                      {QColor("#0000ff"), QColor()},
                                      {QColor("#ff0000"), QColor()}};
        for (int i = 0; i < 5; ++i) {
            const Row &row = rows[i];
            const QColor fg = defaults[i][0];
            const std::optional<QColor> bg = row.backgroundButton ? std::optional(defaults[i][1]) : std::nullopt;
            QCOMPARE(child<QLabel>(dialog, row.example)->styleSheet(), sheetOf(style, fg, bg));
            QCOMPARE(swatchColour(child<QToolButton>(dialog, row.foregroundButton)), fg);
            if (bg)
                QCOMPARE(swatchColour(child<QToolButton>(dialog, row.backgroundButton)), *bg);
            // The caption follows the font the example shows, which is the
            // application font drawn through the stored style.
            QCOMPARE(child<QToolButton>(dialog, row.fontButton)->text(),
                     PreferencesDialog::getButtonCaptionFromFont(appFont()));
        }
    }

    // The age of stored answers shows in minutes and is stored in seconds
    // on OK; Clear History forgets the history and the stored answers at once.
    void cacheAgeAndHistory()
    {
        PreferencesFixture fx;
        AppSettings::setValue(AppSettings::CacheMaxAge, 7200);
        {
            StoreConnection store;
            QVERIFY(LookupHistory(store).add({QStringLiteral("a.test"), QString(), 1, QStringLiteral("registered")}));
            StoredAnswer answer;
            answer.query = QStringLiteral("a.test");
            answer.events << StoredAnswer::Event{true, QStringLiteral("whois.test"), QStringLiteral("Domain: a.test"),
                                                 AnswerVerdict::Answer, true};
            QVERIFY(AnswerCache(store).put(answer));
        }
        PreferencesDialog dialog(nullptr);
        QSpinBox *age = child<QSpinBox>(dialog, "cacheAgeSpinBox");
        QCOMPARE(age->value(), 120);
        QPushButton *clear = child<QPushButton>(dialog, "pbClearHistory");
        // Asked first: a "no" keeps everything.
        int asked = 0;
        dialog.confirmClearHistory.answerWith([&asked](QWidget *) { return ++asked > 1; });
        clear->click();
        QCOMPARE(asked, 1);
        QVERIFY(clear->isEnabled());
        {
            StoreConnection store;
            QCOMPARE(LookupHistory(store).recent(10).size(), 1);
        }
        clear->click();
        QCOMPARE(asked, 2);
        QVERIFY(!clear->isEnabled());
        {
            StoreConnection store;
            QVERIFY(LookupHistory(store).recent(10).isEmpty());
            QVERIFY(!AnswerCache(store).find(QStringLiteral("a.test"), QString()));
        }
        age->setValue(0);
        QCOMPARE(age->text(), QStringLiteral("off"));
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(AppSettings::intValue(AppSettings::CacheMaxAge), 0);
    }

    // The Lookups page: the protocol order and the proxy are shown as stored,
    // stored on OK, and the proxy becomes the one of every connection; a
    // proxy without a host cannot be stored.
    void protocolAndProxy()
    {
        PreferencesFixture fx;
        AppSettings::setValue(AppSettings::LookupProtocol, QStringLiteral("whois"));
        AppSettings::setValue(AppSettings::Proxy, QStringLiteral("socks5://kim:pw@proxy.example:9050"));
        {
            PreferencesDialog dialog(nullptr);
            QComboBox *protocol = child<QComboBox>(dialog, "protocolCombo");
            QComboBox *type = child<QComboBox>(dialog, "proxyTypeCombo");
            QLineEdit *host = child<QLineEdit>(dialog, "proxyHostEdit");
            QCOMPARE(protocol->currentData().toString(), QStringLiteral("whois"));
            QCOMPARE(type->currentData().toInt(), int(QNetworkProxy::Socks5Proxy));
            QCOMPARE(host->text(), QStringLiteral("proxy.example"));
            QCOMPARE(child<QSpinBox>(dialog, "proxyPortSpin")->value(), 9050);
            QCOMPARE(child<QLineEdit>(dialog, "proxyUserEdit")->text(), QStringLiteral("kim"));
            QCOMPARE(child<QLineEdit>(dialog, "proxyPasswordEdit")->echoMode(), QLineEdit::Password);

            QPushButton *ok = child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
            type->setCurrentIndex(type->findData(int(QNetworkProxy::HttpProxy)));
            host->clear();
            QVERIFY(!ok->isEnabled());
            QVERIFY(!child<QLabel>(dialog, "proxyProblemLabel")->text().isEmpty());
            host->setText(QStringLiteral("127.0.0.9"));
            child<QSpinBox>(dialog, "proxyPortSpin")->setValue(3128);
            child<QLineEdit>(dialog, "proxyUserEdit")->clear();
            QVERIFY(ok->isEnabled());
            protocol->setCurrentIndex(protocol->findData(QStringLiteral("rdap")));
            press(dialog, QDialogButtonBox::Ok);
        }
        QCOMPARE(AppSettings::stringValue(AppSettings::LookupProtocol), QStringLiteral("rdap"));
        QCOMPARE(AppSettings::stringValue(AppSettings::Proxy), QStringLiteral("http://127.0.0.9:3128"));
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("127.0.0.9"));

        PreferencesDialog dialog(nullptr);
        QComboBox *type = child<QComboBox>(dialog, "proxyTypeCombo");
        type->setCurrentIndex(type->findData(int(QNetworkProxy::NoProxy)));
        QVERIFY(!child<QLineEdit>(dialog, "proxyHostEdit")->isEnabled());
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(AppSettings::stringValue(AppSettings::Proxy), QString());
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    }

    // A proxy password typed into the page goes to the keyring, never into
    // the settings file; where no keyring runs (as in tests) the user is
    // told that it is kept for the session only, and the proxy has it.
    void proxyPasswordStaysOutOfTheSettingsFile()
    {
        PreferencesFixture fx;
        ProxyPassword::forgetSession();
        {
            PreferencesDialog dialog(nullptr);
            QComboBox *type = child<QComboBox>(dialog, "proxyTypeCombo");
            type->setCurrentIndex(type->findData(int(QNetworkProxy::Socks5Proxy)));
            child<QLineEdit>(dialog, "proxyHostEdit")->setText(QStringLiteral("127.0.0.9"));
            child<QLineEdit>(dialog, "proxyUserEdit")->setText(QStringLiteral("kim"));
            child<QLineEdit>(dialog, "proxyPasswordEdit")->setText(QStringLiteral("Typed-Secret"));
            press(dialog, QDialogButtonBox::Ok);
        }
        QCOMPARE(AppSettings::stringValue(AppSettings::Proxy), QStringLiteral("socks5://kim@127.0.0.9:1080"));
        QCOMPARE(QNetworkProxy::applicationProxy().password(), QStringLiteral("Typed-Secret"));
        QFile file(QSettings().fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("Typed-Secret"));
        QCOMPARE(file.permissions() &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        QWidget *notice = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("proxyPasswordNotice"))
                notice = top;
        QVERIFY(notice);
        delete notice;
        // Shown again from the session, not the file.
        PreferencesDialog dialog(nullptr);
        QCOMPARE(child<QLineEdit>(dialog, "proxyPasswordEdit")->text(), QStringLiteral("Typed-Secret"));
        AppSettings::setValue(AppSettings::Proxy, QString());
        ProxyChoice::apply(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    void storedTimeoutIsShownAndStoredClamped_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("negative") << -5 << 2000;
        QTest::newRow("below the range") << 1999 << 2000;
        QTest::newRow("lower bound") << 2000 << 2000;
        QTest::newRow("inside") << 45000 << 45000;
        QTest::newRow("upper bound") << 900000 << 900000;
        QTest::newRow("above the range") << 900001 << 900000;
    }

    void storedTimeoutIsShownAndStoredClamped()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        PreferencesFixture fx;
        AppSettings::setValue(AppSettings::Timeout, stored);
        AppSettings::setValue(AppSettings::ChkUpdDisable, 1);
        PreferencesDialog dialog(nullptr);
        // Seconds on screen, milliseconds in the settings.
        QCOMPARE(child<QDoubleSpinBox>(dialog, "spinBox")->value(), shown / 1000.0);
        QVERIFY(!child<QCheckBox>(dialog, "EnableChkUpdCheckBox")->isChecked());
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(AppSettings::intValue(AppSettings::Timeout), shown);
        QCOMPARE(AppSettings::intValue(AppSettings::ChkUpdDisable), 1);
    }

    // Every key gets its own value, so a value stored under a neighbour's key
    // shows; and a query form open all along draws what comes next in them.
    void okStoresEveryKeyAndOpenFormsFollow()
    {
        PreferencesFixture fx;
        FormSynopsisFakes synopsis;
        LookupForm form;
        synopsis.apply(form);
        SignalHub hub;
        QSignalSpy colorsChanged(&hub, &SignalHub::coloursChanged);

        PreferencesDialog dialog(nullptr);
        child<QCheckBox>(dialog, "EnableChkUpdCheckBox")->setChecked(false);
        child<QDoubleSpinBox>(dialog, "spinBox")->setValue(4.3);
        child<QLineEdit>(dialog, "reportCommandEdit")->setText(QStringLiteral(" notify-send 'Watch list' "));

        QHash<AppSettings::Key, QColor> colours;
        QHash<AppSettings::Key, QFont> fonts;
        int n = 0;
        for (const Row &row : rows) {
            ++n;
            const QColor fg(0x10 * n, 0x01, 0x02);
            colours[row.foregroundKey] = fg;
            fx.colourAnswers << fg;
            child<QToolButton>(dialog, row.foregroundButton)->click();
            if (row.backgroundButton) {
                const QColor bg(0x03, 0x10 * n, 0x04);
                colours[row.backgroundKey] = bg;
                fx.colourAnswers << bg;
                child<QToolButton>(dialog, row.backgroundButton)->click();
            }
            const QFont font = otherFont(10 + n, n % 2, n % 3 == 0, n == 4, n == 5);
            fonts[row.styleKey] = font;
            fx.fontAnswers << font;
            child<QToolButton>(dialog, row.fontButton)->click();
        }
        QVERIFY(fx.colourAnswers.isEmpty() && fx.fontAnswers.isEmpty());
        QCOMPARE(colorsChanged.count(), 0);

        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(colorsChanged.count(), 1);
        QCOMPARE(AppSettings::intValue(AppSettings::ChkUpdDisable), 1);
        QCOMPARE(AppSettings::intValue(AppSettings::Timeout), 4300);
        QCOMPARE(AppSettings::stringValue(AppSettings::WatchReportCommand), QStringLiteral("notify-send 'Watch list'"));
        for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
            QCOMPARE(GuiSettings::colour(it.key()), it.value());
            // Stored as a 32-bit ARGB number, opaque.
            QCOMPARE(AppSettings::value(it.key()).toUInt(), quint32(it.value().rgba()));
        }
        for (auto it = fonts.cbegin(); it != fonts.cend(); ++it)
            QCOMPARE(AppSettings::stringValue(it.key()), GuiSettings::styleOf(it.value()));

        // Chunks rendered from now on use the new colours.
        form.whoisAnswerChunk(QStringLiteral("whois.after.test:43"), QStringLiteral("after"));
        const QList<QTextTable *> tables =
            tablesOf(child<QTextBrowser>(form, "answerTextBrowser")->document());
        QCOMPARE(tables.size(), 2);
        QCOMPARE(tables.at(0)->format().background().color(), colours[AppSettings::ChunkHeaderBG]);
        QCOMPARE(cellForeground(tables.at(0)), colours[AppSettings::ChunkHeaderFG]);
        QCOMPARE(tables.at(1)->format().background().color(), colours[AppSettings::ChunkContentBG]);
        QCOMPARE(cellForeground(tables.at(1)), colours[AppSettings::ChunkContentFG]);

        // So do log lines: a refused connection logs an error line.
        child<QComboBox>(form, "serverCombo")->setEditText(QStringLiteral("127.0.0.1:%1").arg(refusedPort()));
        child<QComboBox>(form, "queryCombo")->setEditText(QStringLiteral("example.test"));
        child<QPushButton>(form, "pb_Go")->click();
        QTextDocument *log = child<QTextBrowser>(form, "logTextBrowser")->document();
        QTRY_VERIFY_WITH_TIMEOUT(logColourOf(log, QStringLiteral("Socket error")).has_value(), 10000);
        QCOMPARE(*logColourOf(log, QStringLiteral("Socket error")), colours[AppSettings::ErrMsgColor]);
    }

    void cancelStoresNeitherGeneralNorAppearance()
    {
        PreferencesFixture fx;
        SignalHub hub;
        QSignalSpy colorsChanged(&hub, &SignalHub::coloursChanged);
        PreferencesDialog dialog(nullptr);
        child<QCheckBox>(dialog, "EnableChkUpdCheckBox")->setChecked(false);
        child<QDoubleSpinBox>(dialog, "spinBox")->setValue(77.7);
        child<QLineEdit>(dialog, "reportCommandEdit")->setText(QStringLiteral("mail root"));
        for (const Row &row : rows) {
            fx.colourAnswers << QColor(1, 2, 3);
            child<QToolButton>(dialog, row.foregroundButton)->click();
            fx.fontAnswers << otherFont(17, true, true, false, false);
            child<QToolButton>(dialog, row.fontButton)->click();
        }
        // The WhoIs Servers tab stores at once, whatever ends the dialog.
        QComboBox *fallback = child<QComboBox>(dialog, "fallbackComboBox");
        fallback->setCurrentIndex(fallback->findText(QStringLiteral("whois.alpha.test:43")));

        press(dialog, QDialogButtonBox::Cancel);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(colorsChanged.count(), 0);
        for (int key = AppSettings::ChkUpdDisable; key <= AppSettings::ErrMsgFont; ++key) {
            if (key == AppSettings::Timeout || key == AppSettings::ChkUpdDisable
                || key >= AppSettings::ChunkHeaderBG)
                QVERIFY2(!fx.stored(AppSettings::Key(key)),
                         qPrintable(AppSettings::keyName(AppSettings::Key(key))));
        }
        QCOMPARE(AppSettings::stringValue(AppSettings::FallbackServer), QStringLiteral("whois.alpha.test:43"));
        QVERIFY(!fx.stored(AppSettings::WatchReportCommand));
    }

    void unchangedColourLeavesExampleAlone_data()
    {
        QTest::addColumn<std::optional<QColor>>("answer");
        QTest::newRow("same colour") << std::optional<QColor>(headerBackground());
        QTest::newRow("cancelled") << std::optional<QColor>();
    }

    void unchangedColourLeavesExampleAlone()
    {
        QFETCH(std::optional<QColor>, answer);
        PreferencesFixture fx;
        PreferencesDialog dialog(nullptr);
        QLabel *example = child<QLabel>(dialog, "chunkHeaderExample");
        QToolButton *button = child<QToolButton>(dialog, "tb_chunkHeaderBG");
        const QString before = example->styleSheet();
        const qint64 icon = button->icon().cacheKey();
        fx.colourAnswers << answer;
        button->click();
        QCOMPARE(fx.colourAsked, QList<QColor>{headerBackground()});
        QCOMPARE(example->styleSheet(), before);
        QCOMPARE(button->icon().cacheKey(), icon);
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(GuiSettings::colour(AppSettings::ChunkHeaderBG), headerBackground());
        // Left as it was, it is not stored and keeps following the palette.
        QVERIFY(!AppSettings::isStored(AppSettings::ChunkHeaderBG));
    }

    // A text colour equal to the background, then changed again, must not
    // drag the background along.
    void textColourChangeKeepsBackground()
    {
        PreferencesFixture fx;
        PreferencesDialog dialog(nullptr);
        QToolButton *fg = child<QToolButton>(dialog, "tb_chunkHeaderFG");
        fx.colourAnswers << headerBackground() << QColor("#123456");
        fg->click();
        fg->click();
        QLabel *example = child<QLabel>(dialog, "chunkHeaderExample");
        QVERIFY2(example->styleSheet().endsWith("color: #123456;background-color: " + headerBackground().name() + ";"),
                 qPrintable(example->styleSheet()));
        QCOMPARE(swatchColour(fg), QColor("#123456"));
        QCOMPARE(swatchColour(child<QToolButton>(dialog, "tb_chunkHeaderBG")), headerBackground());
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(GuiSettings::colour(AppSettings::ChunkHeaderFG), QColor("#123456"));
        QCOMPARE(GuiSettings::colour(AppSettings::ChunkHeaderBG), headerBackground());
    }

    void fontCaptionAndStyle_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("style");
        QFont boldItalic(QStringLiteral("Lucida Grande"), 13);
        boldItalic.setBold(true);
        boldItalic.setItalic(true);
        QTest::newRow("bold italic") << boldItalic << "Lucida Grande, 13, BI"
                                     << "font-family: 'Lucida Grande'; font-size: 13pt; font-weight: bold; "
                                        "font-style: italic;";
        QFont lines(QStringLiteral("Courier"), 10);
        lines.setUnderline(true);
        lines.setStrikeOut(true);
        QTest::newRow("underline and strike-out")
            << lines << "Courier, 10, US"
            << "font-family: 'Courier'; font-size: 10pt; text-decoration: underline line-through;";
        QFont all = lines;
        all.setBold(true);
        all.setItalic(true);
        QTest::newRow("all four") << all << "Courier, 10, BIUS"
                                  << "font-family: 'Courier'; font-size: 10pt; font-weight: bold; "
                                     "font-style: italic; text-decoration: underline line-through;";
        QFont plain(QStringLiteral("Courier"), 10);
        QTest::newRow("plain") << plain << "Courier, 10" << "font-family: 'Courier'; font-size: 10pt;";
        QFont strike(QStringLiteral("Courier"), 10);
        strike.setStrikeOut(true);
        QTest::newRow("strike-out only") << strike << "Courier, 10, S"
                                         << "font-family: 'Courier'; font-size: 10pt; text-decoration: line-through;";
    }

    void fontCaptionAndStyle()
    {
        QFETCH(QFont, font);
        QFETCH(QString, caption);
        QFETCH(QString, style);
        QCOMPARE(PreferencesDialog::getButtonCaptionFromFont(font), caption);
        QCOMPARE(PreferencesDialog::getStyleFromFont(font), style);
    }

    void fontChoiceUpdatesExampleAndKeepsColours()
    {
        PreferencesFixture fx;
        PreferencesDialog dialog(nullptr);
        QLabel *example = child<QLabel>(dialog, "chunkContentExample");
        QToolButton *button = child<QToolButton>(dialog, "chunkContentFont");
        const QFont chosen = otherFont(appFont().pointSize() + 5, true, false, true, false);
        fx.fontAnswers << chosen;
        button->click();

        QCOMPARE(fx.fontAsked.size(), 1);
        QCOMPARE(fx.fontAsked.at(0).family(), appFont().family());
        QCOMPARE(fx.fontAsked.at(0).pointSize(), appFont().pointSize());
        QCOMPARE(example->styleSheet(),
                 GuiSettings::styleOf(chosen) + QStringLiteral("color: #000000;background-color: #ffffff;"));
        QCOMPARE(button->text(), PreferencesDialog::getButtonCaptionFromFont(chosen));
        example->ensurePolished();
        QCOMPARE(example->font().pointSize(), chosen.pointSize());
        QVERIFY(example->font().bold());
        QVERIFY(example->font().underline());

        // Asked again, the dialog starts on the chosen font; cancelling and
        // choosing the same font change nothing.
        const QString sheet = example->styleSheet();
        fx.fontAnswers << std::nullopt << example->font();
        button->click();
        button->click();
        QCOMPARE(fx.fontAsked.at(1).pointSize(), chosen.pointSize());
        QVERIFY(fx.fontAsked.at(1).bold());
        QCOMPARE(example->styleSheet(), sheet);
    }

    void swatchIsOutlinedAndFilled()
    {
        PreferencesFixture fx;
        PreferencesDialog dialog(nullptr);
        QToolButton button;
        dialog.drawColorOnToolButton(&button, QColor(10, 20, 30));
        const QImage image = button.icon().pixmap(QSize(24, 8)).toImage();
        QCOMPARE(image.size(), QSize(24, 8));
        const QColor outline(202, 202, 202);
        for (const QPoint corner : {QPoint(0, 0), QPoint(23, 0), QPoint(0, 7), QPoint(23, 7), QPoint(12, 7)})
            QCOMPARE(QColor(image.pixel(corner)), outline);
        for (const QPoint inside : {QPoint(1, 1), QPoint(22, 6), QPoint(12, 4)})
            QCOMPARE(QColor(image.pixel(inside)), QColor(10, 20, 30));
    }

    void mainWindowOpensTheDialogModally()
    {
        PreferencesFixture fx;
        AppSettings::setValue(AppSettings::ChkUpdDisable, 1);
        AppSettings::setValue(AppSettings::VendorUrl, QStringLiteral("http://127.0.0.1:%1").arg(refusedPort()));
        MainWindow window;
        window.show();
        bool modal = false;
        QWidget *parentSeen = nullptr;
        QTimer::singleShot(0, this, [&] {
            if (auto *dialog = qobject_cast<PreferencesDialog *>(QApplication::activeModalWidget())) {
                modal = dialog->isModal();
                parentSeen = dialog->parentWidget();
                dialog->reject();
            }
        });
        child<QAction>(window, "actionPreferences")->trigger();
        QVERIFY(modal);
        QCOMPARE(parentSeen, &window);
    }
};

KESTOVA_GUI_TEST_MAIN(TestPreferencesDialog)
#include "tst_preferencesdialog.moc"
