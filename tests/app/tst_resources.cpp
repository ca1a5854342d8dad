// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QImage>

#include "TestMain.h"

// Loads pictures from the program's compiled-in resources and checks that each decodes at its
// exact pixel size, then that five title bands differ in colour. Qt Test runs the data function
// first and calls the loading test once per row, so a new picture needs only a new row.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void picturesLoad_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        const QString icons = QStringLiteral(":/orvalis/Resources/");
        // Each name stands for two files: "print" gives print.png at 16x16 and 2_print.png at
        // 32x32.
        for (const char *name : {"print", "newWindow", "pageSetup", "clearLog", "clearAnswer", "saveButton",
                                 "preferences", "update", "stop"}) {
            const QString base = QLatin1String(name);
            QTest::newRow(qPrintable(base)) << icons + base + QStringLiteral(".png") << QSize(16, 16);
            QTest::newRow(qPrintable(QStringLiteral("2_") + base))
                << icons + QStringLiteral("2_") + base + QStringLiteral(".png") << QSize(32, 32);
        }
        QTest::newRow("main icon") << icons + QStringLiteral("kestovaMainIcon.png") << QSize(128, 128);

        const QString frame = QStringLiteral(":/SynRes/");
        QTest::newRow("left") << frame + QStringLiteral("left.png") << QSize(10, 1);
        QTest::newRow("right") << frame + QStringLiteral("right.png") << QSize(10, 1);
        QTest::newRow("bottom") << frame + QStringLiteral("bottom.png") << QSize(1, 20);
        QTest::newRow("lb") << frame + QStringLiteral("lb.png") << QSize(10, 20);
        QTest::newRow("rb") << frame + QStringLiteral("rb.png") << QSize(10, 20);
        // A section's band comes in three pieces of equal height, 32 pixels, with a middle piece
        // one pixel wide.
        for (const char *section : {"eml", "dns", "rou", "reg", "int"}) {
            const QString s = frame + QLatin1String(section);
            QTest::newRow(qPrintable(s + QStringLiteral("_lt"))) << s + QStringLiteral("_lt.png") << QSize(10, 32);
            QTest::newRow(qPrintable(s + QStringLiteral("_t"))) << s + QStringLiteral("_t.png") << QSize(1, 32);
            QTest::newRow(qPrintable(s + QStringLiteral("_rt"))) << s + QStringLiteral("_rt.png") << QSize(10, 32);
        }
    }
    void picturesLoad()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image(path);
        // A missing or undecodable file gives a null image; checking that first puts the path in
        // the failure message.
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
    }

    void sectionBandsDifferInHue()
    {
        // The title bands tell the sections apart by colour just below the top line.
        QSet<QRgb> hues;
        for (const char *section : {"eml", "dns", "rou", "reg", "int"})
            hues.insert(QImage(QStringLiteral(":/SynRes/%1_t.png").arg(QLatin1String(section))).pixel(0, 2));
        // The set drops duplicates, so two sections sharing a colour would leave 4.
        QCOMPARE(hues.size(), 5);
    }
};

KESTOVA_GUIAPP_TEST_MAIN(TestResources)
#include "tst_resources.moc"
