// SPDX-License-Identifier: GPL-3.0-or-later
// The names the watch list keeps for what a user types: the registered
// domain, checked as a lookup's query is, and never another name than the
// one typed.

#include "TestMain.h"
#include "watch/CalendarWriter.h"
#include "watch/WatchedName.h"

class TestWatchedName : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void names_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");    // empty: refused
        QTest::addColumn<QString>("because"); // a part of the message

        QTest::newRow("registered domain") << "www.Example.co.uk" << "example.co.uk" << "";
        QTest::newRow("trailing dot") << "example.com." << "example.com" << "";
        QTest::newRow("web address") << "https://www.example.org/path?q=1" << "example.org" << "";
        QTest::newRow("pasted path") << "example.net/whois" << "example.net" << "";
        QTest::newRow("international") << QStringLiteral("www.Ex\u00e4mple.de") << "xn--exmple-cua.de" << "";
        QTest::newRow("valid punycode") << "xn--exmple-cua.de" << "xn--exmple-cua.de" << "";

        QTest::newRow("scheme-like prefix") << "a:b.com" << "" << "\":\"";
        QTest::newRow("comma") << "a,b.com" << "" << "\",\"";
        QTest::newRow("semicolon") << "a;b.com" << "" << "\";\"";
        QTest::newRow("command substitution") << "a$(id).com" << "" << "\"$\"";
        QTest::newRow("markup") << "a<b>.com" << "" << "\"<\"";
        QTest::newRow("underscore") << "a_b.com" << "" << "\"_\"";
        QTest::newRow("hyphen at the end") << "ab-.com" << "" << "hyphen";
        QTest::newRow("64-character label") << QString(64, QLatin1Char('a')) + ".com" << "" << "at most 63";
        QTest::newRow("invalid punycode") << "xn--zz.com" << "" << "xn--zz";
        QTest::newRow("empty label") << "a..com" << "" << "empty label";
        QTest::newRow("address") << "192.0.2.1" << "" << "no domain name";
        QTest::newRow("control character") << "a\tb.com" << "" << "control";
        QTest::newRow("blank") << "   " << "" << "empty";
    }

    void names()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, because);
        QString why;
        QCOMPARE(WatchedName::of(typed, &why), kept);
        if (kept.isEmpty())
            QVERIFY2(why.contains(because), qPrintable(why));
    }

    // A refused name of any length is shown by its start only.
    void longRefusalIsShortened()
    {
        QString why;
        const QString huge = QStringLiteral("a,") + QString(10000, QLatin1Char('b')) + QStringLiteral(".com");
        QVERIFY(WatchedName::of(huge, &why).isEmpty());
        QVERIFY2(why.size() < 200, qPrintable(why));
        QVERIFY(why.contains(QChar(0x2026)));
    }

    // Names kept before they were checked may hold anything; their events'
    // UIDs hold only what a UID may.
    void calendarUidIsSafe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asIs");
        QTest::newRow("plain") << "example.com" << true;
        QTest::newRow("line break") << "a\r\nX-INJECTED:1.com" << false;
        QTest::newRow("semicolon and at") << "a;b@c.com" << false;
        QTest::newRow("upper case") << "Example.COM" << false;
    }

    void calendarUidIsSafe()
    {
        QFETCH(QString, name);
        QFETCH(bool, asIs);
        const QString uid = CalendarWriter::uidOf(name);
        QCOMPARE(uid.startsWith(QStringLiteral("watch-") + name + QLatin1Char('@')), asIs);
        for (const QChar c : uid)
            QVERIFY2(c.isLetterOrNumber() || QStringLiteral(".-@").contains(c), qPrintable(uid));
        QCOMPARE(CalendarWriter::uidOf(name), uid);
    }
};

KESTOVA_TEST_MAIN(TestWatchedName)
#include "tst_watchedname.moc"
