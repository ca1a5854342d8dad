// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPoint>
#include <QSettings>
#include <QSize>

#include "common/AppSettings.h"
#include "gui/GuiSettings.h"
#include "TestMain.h"

// Checks what the settings give for an empty store, for values written earlier and for unusable
// ones, and how the GUI layer turns them into colours and font styles. Every test function and
// data row starts from a store that init() has emptied. Tests write through the setters, or
// straight into QSettings where the stored form itself matters, and read back through the typed
// getters. The palette is shared by the whole process, so the test that changes it has to put it
// back.
class TestAppSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QSettings().clear(); }

    void emptyStoreGivesDefaults()
    {
        // The four chunk colours default to palette roles, so the expected values are read from
        // the running application; fixed numbers would fail under another desktop theme.
        const QPalette palette = QGuiApplication::palette();
        QCOMPARE(GuiSettings::colour(AppSettings::ChunkHeaderFG), palette.color(QPalette::HighlightedText));
        QCOMPARE(GuiSettings::colour(AppSettings::ChunkHeaderBG), palette.color(QPalette::Highlight));
        QCOMPARE(GuiSettings::colour(AppSettings::ChunkContentFG), palette.color(QPalette::Text));
        QCOMPARE(GuiSettings::colour(AppSettings::ChunkContentBG), palette.color(QPalette::Base));
        // The log colours do not come from a palette role. These exact values go with a light
        // base; on a dark one lighter shades are expected, see
        // coloursFollowThePaletteUntilChosen().
        QCOMPARE(GuiSettings::colour(AppSettings::InfMsgColor), QColor(0, 160, 0));
        QCOMPARE(GuiSettings::colour(AppSettings::WrnMsgColor), QColor(0, 0, 255));
        QCOMPARE(GuiSettings::colour(AppSettings::ErrMsgColor), QColor(255, 0, 0));
        QCOMPARE(AppSettings::timeout(), 10000);
        QCOMPARE(AppSettings::value(AppSettings::LayoutPos).toPoint(), QPoint(200, 200));
        QCOMPARE(AppSettings::value(AppSettings::LayoutSize).toSize(), QSize(960, 700));
        QCOMPARE(AppSettings::intValue(AppSettings::LayoutTbStyle), 3);
        QCOMPARE(AppSettings::stringValue(AppSettings::FallbackServer), QStringLiteral("default"));
        QCOMPARE(AppSettings::intValue(AppSettings::FallbackExclusive), 0);
        QCOMPARE(AppSettings::intValue(AppSettings::ChkUpdDisable), 0);
        QCOMPARE(AppSettings::intValue(AppSettings::CacheMaxAge), 3600);
        QCOMPARE(AppSettings::intValue(AppSettings::BatchJobs), 8);
        QCOMPARE(AppSettings::intValue(AppSettings::BatchInterval), 1000);
        // The default font is the application's own, kept as style text and not as a QFont, so it
        // is compared in the form styleOf() gives.
        QCOMPARE(AppSettings::stringValue(AppSettings::InfMsgFont), GuiSettings::styleOf(QGuiApplication::font()));
    }

    // A dark desktop gives readable answers and log lines until the user
    // picks colours; a picked colour stays whatever the palette.
    void coloursFollowThePaletteUntilChosen()
    {
        const QPalette light = QGuiApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Base, QColor(30, 30, 32));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(QPalette::HighlightedText, QColor(Qt::white));
        // Stored before the palette changes, so that the last of the four comparisons below can
        // show a chosen colour outlasting the switch, while the three keys without a stored value
        // follow the new palette.
        GuiSettings::setColour(AppSettings::ChunkHeaderFG, QColor(1, 2, 3));
        QGuiApplication::setPalette(dark);
        // A failing QCOMPARE returns from the function at once; the guard restores the palette on
        // that way out too, or later tests would run with the dark one. It holds light by
        // reference, which works because light is declared earlier and so destroyed later.
        const auto restore = qScopeGuard([&light] { QGuiApplication::setPalette(light); });

        QCOMPARE(GuiSettings::colour(AppSettings::ChunkContentBG), QColor(30, 30, 32));
        QCOMPARE(GuiSettings::colour(AppSettings::ChunkContentFG), QColor(230, 230, 230));
        QCOMPARE(GuiSettings::colour(AppSettings::ChunkHeaderBG), QColor(42, 130, 218));
        QCOMPARE(GuiSettings::colour(AppSettings::ChunkHeaderFG), QColor(1, 2, 3));
        // The log keeps green, blue and red, light enough on the dark base.
        for (AppSettings::Key key : {AppSettings::InfMsgColor, AppSettings::WrnMsgColor, AppSettings::ErrMsgColor}) {
            const QColor colour = GuiSettings::colour(key);
            // qGray() is (11 * red + 16 * green + 5 * blue) / 32. The light-base defaults come to
            // 80 for green, 39 for blue and 87 for red, so each of them has to be lightened to
            // pass 128.
            QVERIFY2(qGray(colour.rgb()) > 128, qPrintable(colour.name()));
        }
        // Lightening may change the shade but not the hue: a warning stays at 240 degrees, as pure
        // blue is.
        QCOMPARE(GuiSettings::colour(AppSettings::WrnMsgColor).hue(), QColor(0, 0, 255).hue());
    }

    void keysAreUniqueAndNamedByGroup()
    {
        QSet<QString> seen;
        // Walks the keys by number, which relies on the enum running from 0 to KeyCount - 1
        // without gaps.
        for (int k = 0; k < AppSettings::KeyCount; ++k) {
            const QString name = AppSettings::keyName(AppSettings::Key(k));
            QVERIFY2(name.contains(QLatin1Char('/')), qPrintable(name));
            // Two keys with one name would overwrite each other's value in the store. The name
            // serves as the failure message, so the culprit shows in the log.
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
        }
    }

    // What the program stores is what it reads at its next start, when the
    // settings come from the file again.
    void valuesSurviveARestart_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("time-out") << int(AppSettings::Timeout) << QVariant(4321);
        QTest::newRow("update check off") << int(AppSettings::ChkUpdDisable) << QVariant(1);
        QTest::newRow("vendor host") << int(AppSettings::VendorUrl) << QVariant(QStringLiteral("http://127.0.0.9"));
        QTest::newRow("server list location")
            << int(AppSettings::ServerListUrl) << QVariant(QStringLiteral("http://127.0.0.9/list.xml"));
        QTest::newRow("layout size") << int(AppSettings::LayoutSize) << QVariant(QSize(640, 480));
        QTest::newRow("RDAP bootstrap") << int(AppSettings::RdapBootstrapUrl)
                                        << QVariant(QStringLiteral("http://127.0.0.9/rdap/"));
    }

    void valuesSurviveARestart()
    {
        QFETCH(int, key);
        QFETCH(QVariant, stored);
        AppSettings::setValue(AppSettings::Key(key), stored);
        QFile file(QSettings().fileName());
        // setFileTime() needs an open file. The time is put ten seconds ahead so that it differs
        // from that of the write just made, even on a file system with coarse time stamps.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A changed file is read again, as by a new process.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime));
        file.close();
        const QVariant read = AppSettings::value(AppSettings::Key(key));
        // A number may come back from a settings file as text, so 4321 and "4321" have to count as
        // equal and the comparison goes through toString(). A QSize has no text form: both sides
        // would be empty strings and the check would pass for any size, hence its own branch.
        if (stored.typeId() == QMetaType::QSize)
            QCOMPARE(read.toSize(), stored.toSize());
        else
            QCOMPARE(read.toString(), stored.toString());
    }

    void colourIgnoresStoredAlpha()
    {
        // Written under the literal key name, which pins the name and the number format existing
        // settings files use. The top byte, the alpha, is 0 here, yet the colour must come out
        // opaque as 12 34 56.
        QSettings().setValue(QStringLiteral("palette/errMsgColor"), quint32(0x00123456));
        QCOMPARE(GuiSettings::colour(AppSettings::ErrMsgColor), QColor(0x12, 0x34, 0x56));
        GuiSettings::setColour(AppSettings::ErrMsgColor, QColor(1, 2, 3, 10));
        // Writing drops the alpha as well: the 10 given above is stored as FF.
        QCOMPARE(QSettings().value(QStringLiteral("palette/errMsgColor")).toUInt(), 0xFF010203u);
    }

    void garbageIntegerFallsBackToDefault()
    {
        // A plain toInt() makes 0 of this text; the getter has to notice the failed conversion and
        // give the default instead.
        QSettings().setValue(AppSettings::keyName(AppSettings::Timeout), QStringLiteral("soon"));
        QCOMPARE(AppSettings::timeout(), 10000);
    }

    void vendorUrlOverride()
    {
        QCOMPARE(AppSettings::vendorPage(QStringLiteral("/help/")),
                 AppSettings::defaultVendorUrl() + QStringLiteral("/help/"));
        // The base ends in a slash and the page begins with one; the joined address must have a
        // single slash between them.
        AppSettings::setValue(AppSettings::VendorUrl, QStringLiteral("http://127.0.0.1:8080/"));
        QCOMPARE(AppSettings::vendorPage(QStringLiteral("/help/")), QStringLiteral("http://127.0.0.1:8080/help/"));
    }

    void styleFromFont_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("style");
        QFont plain(QStringLiteral("Helvetica"));
        plain.setPointSizeF(13);
        QTest::newRow("plain") << plain << QStringLiteral("font-family: 'Helvetica'; font-size: 13pt;");
        QFont half = plain;
        half.setPointSizeF(12.5);
        // The size is written as short as it goes: 13 without decimals above, 12.5 with its
        // fraction here.
        QTest::newRow("fractional size") << half << QStringLiteral("font-family: 'Helvetica'; font-size: 12.5pt;");
        QFont boldItalic = plain;
        boldItalic.setBold(true);
        boldItalic.setItalic(true);
        QTest::newRow("bold italic")
            << boldItalic
            << QStringLiteral("font-family: 'Helvetica'; font-size: 13pt; font-weight: bold; font-style: italic;");
        QFont under = plain;
        under.setUnderline(true);
        QTest::newRow("underline") << under
                                   << QStringLiteral("font-family: 'Helvetica'; font-size: 13pt; text-decoration: underline;");
        // Copied from the underlined font, so it carries both lines. They must share one
        // text-decoration declaration, since in CSS a second one would replace the first.
        QFont both = under;
        both.setStrikeOut(true);
        QTest::newRow("underline and strike-out")
            << both << QStringLiteral("font-family: 'Helvetica'; font-size: 13pt; text-decoration: underline line-through;");
        QFont strike = plain;
        strike.setStrikeOut(true);
        QTest::newRow("strike-out") << strike
                                    << QStringLiteral("font-family: 'Helvetica'; font-size: 13pt; text-decoration: line-through;");
    }

    void styleFromFont()
    {
        QFETCH(QFont, font);
        QFETCH(QString, style);
        QCOMPARE(GuiSettings::styleOf(font), style);
        // The closing semicolon lets further declarations be appended to the style as it is.
        QVERIFY(style.endsWith(QLatin1Char(';')));
    }
};

KESTOVA_GUIAPP_TEST_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
