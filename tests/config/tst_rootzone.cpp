// SPDX-License-Identifier: GPL-3.0-or-later
// The root zone table read when asked gives the kinds the table read at once
// gives: for the few lookups it answers from the text and for the many it
// answers from the table it builds then.

#include <QFile>

#include "TestMain.h"
#include "common/ShippedData.h"
#include "config/RootZone.h"

class TestRootZone : public QObject
{
    Q_OBJECT

private slots:
    void lazyMatchesEager_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("tlds");
        const QStringList asked{QStringLiteral("com"), QStringLiteral("COM"), QStringLiteral("de"),
                                QStringLiteral("old"), QStringLiteral("arpa"), QStringLiteral("co"),
                                QStringLiteral("om"), QStringLiteral("xn--p1ai"), QStringLiteral(""),
                                QStringLiteral("com\tgtld"), QStringLiteral("#"),
                                QStringLiteral("nope")};
        QTest::newRow("plain") << QByteArray("com\tgtld\nde\tcctld\nold\tretired\narpa\tinfrastructure\n")
                               << asked;
        QTest::newRow("later line wins") << QByteArray("com\tgtld\ncom\tretired\nde\tcctld\nde\tbogus\n") << asked;
        QTest::newRow("comments and bad lines")
            << QByteArray("# com\tcctld\n\tgtld\ncom\ncom\tgtld\n\nde \tcctld\n") << asked;
        QTest::newRow("crlf, upper case, no last newline")
            << QByteArray("COM\tgtld\r\nXN--P1AI\tcctld\r\nOld\tretired") << asked;
        QTest::newRow("empty") << QByteArray() << asked;
    }
    void lazyMatchesEager()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, tlds);
        const RootZone eager = RootZone::read(text);
        const RootZone lazy = RootZone::readWhenAsked(text);
        for (const QString &tld : tlds)
            QCOMPARE(lazy.kind(tld), eager.kind(tld));
        QCOMPARE(lazy.tlds(), eager.tlds());
        QCOMPARE(lazy.isEmpty(), eager.isEmpty());
    }

    // Every TLD of the shipped table, asked far more often than the text is
    // read for, so that both ways of answering are compared.
    void shippedTableEitherWay()
    {
        QFile file(ShippedData::path(QStringLiteral("rootzone.tsv")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const RootZone eager = RootZone::read(text);
        const RootZone lazy = RootZone::readWhenAsked(text);
        const QStringList tlds = eager.tlds();
        QVERIFY(tlds.size() > 1000);
        for (const QString &tld : tlds) {
            QCOMPARE(lazy.kind(tld.toUpper()), eager.kind(tld));
            QCOMPARE(lazy.kind(tld + QLatin1Char('x')), eager.kind(tld + QLatin1Char('x')));
        }
        QCOMPARE(RootZone::shipped().tlds(), tlds);
    }
};

KESTOVA_TEST_MAIN(TestRootZone)
#include "tst_rootzone.moc"
