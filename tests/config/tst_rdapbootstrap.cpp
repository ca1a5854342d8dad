// SPDX-License-Identifier: GPL-3.0-or-later
// The DNS registry of the RDAP bootstrap reads a service's URLs only for the
// domain asked. Which service answers must stay what reading every service
// at once gave: a service without a usable URL names no domain, of two
// services naming one domain the later usable one counts, and the overrides
// fill only the domains no usable service names.

#include <QFile>

#include "TestMain.h"
#include "config/BootstrapServices.h"
#include "config/RdapBootstrap.h"

namespace {

// JSON written with single quotes, for short lines.
QByteArray q(const char *text)
{
    // Every single quote is replaced, so a text passed here cannot hold an apostrophe as data.
    // Backslashes pass through unchanged.
    return QByteArray(text).replace('\'', '"');
}

// Takes the services without their outer brackets: one pair, or several joined by commas. The same
// wrapper serves for the overrides, which have the same form.
QByteArray file(const QByteArray &services)
{
    return "{\"version\":\"1.0\",\"services\":[" + services + "]}";
}

} // namespace

// The tests cover lookups by domain, the two readers beneath them, the publication date and the
// check whether a file is usable. Where two ways lead to one result, as with readPlain() and
// readJson(), both are run and compared.
class TestRdapBootstrap : public QObject
{
    Q_OBJECT

private slots:
    void serviceOfDomain_data()
    {
        QTest::addColumn<QByteArray>("services");
        QTest::addColumn<QByteArray>("overrides"); // empty: none
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QStringList>("expected");

        // The domain is asked in upper case and with the root's trailing dot, and matches the
        // second name of the service. All three must make no difference.
        QTest::newRow("one service") << q("[['com','net'],['https://a.example/']]") << QByteArray()
                                     << "x.NET." << QStringList{"https://a.example/"};
        QTest::newRow("later usable service wins")
            << q("[['com'],['https://a.example/']],[['com'],['https://b.example/']]") << QByteArray()
            << "x.com" << QStringList{"https://b.example/"};
        // Neither URL of the later service can be used: one has another scheme, the other is https
        // without a host. The earlier service therefore keeps com.
        QTest::newRow("later unusable service is passed over")
            << q("[['com'],['https://a.example/']],[['com'],['ftp://b.example/','https://']]")
            << QByteArray() << "x.com" << QStringList{"https://a.example/"};
        // For x.co.uk the longer suffix co.uk would normally win over uk. Its only URL is
        // unusable, so the service counts as absent and the search goes on to uk.
        QTest::newRow("unusable longer suffix leaves the shorter")
            << q("[['uk'],['https://uk.example/']],[['co.uk'],['ftp://co.example/']]") << QByteArray()
            << "x.co.uk" << QStringList{"https://uk.example/"};
        // The http URL comes first in the file but last in the answer, while s stays before t.
        // Sorting by name or reversing the list would break one or the other.
        QTest::newRow("https first, file order otherwise")
            << q("[['com'],['http://h.example/','https://s.example/','https://t.example/']]")
            << QByteArray() << "x.com"
            << QStringList{"https://s.example/", "https://t.example/", "http://h.example/"};
        // This row and the next use the same overrides, com and zz. Whether an override counts is
        // decided for each domain and not for the service as a whole: com is already taken, zz is
        // free.
        QTest::newRow("overrides do not replace")
            << q("[['com'],['https://a.example/']]")
            << file(q("[['com','zz'],['https://o.example/']]")) << "x.com" << QStringList{"https://a.example/"};
        QTest::newRow("overrides fill a gap")
            << q("[['com'],['https://a.example/']]")
            << file(q("[['com','zz'],['https://o.example/']]")) << "x.zz" << QStringList{"https://o.example/"};
        // The main file does list zz, but only with a mailto address. A check that looked merely
        // for the name would leave zz without any service.
        QTest::newRow("overrides fill an unusable service's domain")
            << q("[['com'],['https://a.example/']],[['zz'],['mailto:x@example.com']]")
            << file(q("[['zz'],['https://o.example/']]")) << "x.zz" << QStringList{"https://o.example/"};
        QTest::newRow("no service") << q("[['com'],['https://a.example/']]") << QByteArray()
                                    << "x.org" << QStringList{};
    }
    void serviceOfDomain()
    {
        QFETCH(QByteArray, services);
        QFETCH(QByteArray, overrides);
        QFETCH(QString, domain);
        QFETCH(QStringList, expected);
        RdapBootstrap bootstrap;
        // The overrides are added after the main file is read, since they may only fill what that
        // file leaves open.
        QVERIFY(bootstrap.read(RdapBootstrap::Dns, file(services)));
        if (!overrides.isEmpty())
            QVERIFY(bootstrap.addDomains(overrides));
        // The first lookups look through the services, later ones use the
        // index built then: both find the same.
        for (int i = 0; i < 12; ++i) {
            // One RdapBootstrap answers every round, because the change to the index depends on
            // the lookups it has already served. A new object in each round would test the first
            // way only.
            QStringList found;
            for (const QUrl &url : bootstrap.forDomain(domain))
                found << url.toString();
            // Whole lists are compared, so the order of the URLs counts as well as their presence.
            QCOMPARE(found, expected);
        }
    }

    // The plain reader gives what the JSON reader gives, and leaves to it
    // every text it does not read whole.
    void plainReaderAgreesWithJson_data()
    {
        QTest::addColumn<QByteArray>("data");
        // True where readPlain() must give a result, false where it must give none and leave the
        // text to the JSON reader.
        QTest::addColumn<bool>("plain");
        QTest::newRow("services") << file(q("[['com', 'net'],['https://a.example/']],[[],[]]")) << true;
        QTest::newRow("spaces everywhere")
            << QByteArray(" \r\n{ \"services\" : [ [ [ \"com\" ] , [ \"https://a/\" ] ] ] }\n") << true;
        QTest::newRow("other members, nested") << q("{'a':{'b':[{}]},'services':[],'c':'d'}") << true;
        QTest::newRow("no services") << q("{'version':'1.0'}") << true;
        QTest::newRow("services no array") << q("{'services':{'com':'x'}}") << true;
        // The four elements fail to be a pair in different ways: one list only, a string, three
        // lists, and a string as the second part. The text is still plain; both readers must
        // merely make the same of it.
        QTest::newRow("a service no pair")
            << q("{'services':[[['com']],'x',[['a'],['b'],['c']],[['a'],'b']]}") << true;
        QTest::newRow("non-strings in the lists") << q("{'services':[[[['com'],{}],[[]]]]}") << true;
        // From here on the plain reader must give up. Some rows are valid JSON that it leaves
        // alone, such as numbers and escapes, and others are broken, such as the unclosed text.
        QTest::newRow("a number") << q("{'version':1,'services':[]}") << false;
        QTest::newRow("a literal") << q("{'services':[[['com'],[null]]]}") << false;
        // The doubled backslash puts a JSON escape into the text: decoded, the name is com. Taking
        // the bytes as they stand would give a wrong domain.
        QTest::newRow("an escape") << q("{'services':[[['c\\u006fm'],['https:\\/\\/a\\/']]]}") << false;
        QTest::newRow("non-ASCII") << QByteArray("{\"services\":[[[\"\xd1\x80\xd1\x84\"],[\"https://a/\"]]]}") << false;
        QTest::newRow("services twice") << q("{'services':[],'services':[[['com'],['https://a/']]]}")
                                        << false;
        QTest::newRow("garbage after") << q("{'services':[]} x") << false;
        QTest::newRow("unclosed") << q("{'services':[[['com'],['https://a/']]") << false;
        QTest::newRow("trailing comma") << q("{'services':[1,]}") << false;
        QTest::newRow("an array at the top") << q("[{'services':[]}]") << false;
        QTest::newRow("empty") << QByteArray() << false;
        // Forty nested arrays are valid JSON, but deeper than the plain reader follows.
        QTest::newRow("deep") << q("{'x':") + QByteArray(40, '[') + QByteArray(40, ']') + "}" << false;
    }
    void plainReaderAgreesWithJson()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, plain);
        QString why;
        const std::optional<QList<BootstrapServices::Service>> json = BootstrapServices::readJson(data, &why);
        const std::optional<QList<BootstrapServices::Service>> read = BootstrapServices::readPlain(data);
        // The plain reader has to refuse exactly the rows marked false. A wrong refusal would
        // still give right results through the fallback, so only this check shows it.
        QCOMPARE(read.has_value(), plain);
        if (plain)
            QVERIFY(*read == *json);
        QString readWhy;
        QCOMPARE(BootstrapServices::read(data, &readWhy), json);
        // read() must hand on the JSON reader's message when both fail, and leave no message when
        // the JSON reader succeeds, even if the plain reader gave up first.
        QCOMPARE(readWhy, json ? QString() : why);
    }

    // The shipped files are plain, and read the same either way.
    void shippedFilesArePlain()
    {
        QList<QString> paths{RdapBootstrap::overridesPath()};
        // Relies on the registries being numbered from 0 without gaps up to registryCount.
        for (int r = 0; r < RdapBootstrap::registryCount; ++r)
            paths << RdapBootstrap::shippedPath(RdapBootstrap::Registry(r));
        for (const QString &path : paths) {
            QFile f(path);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
            const QByteArray data = f.readAll();
            QString why;
            const auto plain = BootstrapServices::readPlain(data);
            QVERIFY2(plain, qPrintable(path));
            // Two empty results would be equal too, so the comparison below needs services to
            // compare.
            QVERIFY(!plain->isEmpty());
            QVERIFY(*plain == *BootstrapServices::readJson(data, &why));
        }
    }

    // The publication date a file names near its start, found without
    // reading it as JSON.
    void publication_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QDateTime>("expected");
        // A default QDateTime is invalid and stands for no date found.
        const QDateTime none;
        QTest::newRow("IANA's form")
            << q("{'description':'x','publication':'2026-07-23T02:00:03Z','services':[]}")
            << QDateTime(QDate(2026, 7, 23), QTime(2, 0, 3), Qt::UTC);
        QTest::newRow("spaces around the colon") << q("{'publication' \n:\t\r '2026-01-02T00:00:00Z'}")
                                                 << QDateTime(QDate(2026, 1, 2), QTime(0, 0), Qt::UTC);
        QTest::newRow("a date alone") << q("{'publication':'2025-03-04'}")
                                      << QDateTime(QDate(2025, 3, 4), QTime(0, 0), Qt::UTC);
        // The first value runs to 41 characters and yields no date. The search must go on to the
        // next publication member and not stop at the first.
        QTest::newRow("too long, then good")
            << q("{'publication':'") + QByteArray(41, 'x') + q("','publication':'2024-01-01T00:00:00Z'}")
            << QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
        QTest::newRow("empty, then good") << q("{'publication':'', 'publication' : '2024-01-01'}")
                                          << QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
        QTest::newRow("no colon") << q("{'publication' '2024-01-01'}") << none;
        QTest::newRow("not closed") << q("{'publication':'2024-01-01") << none;
        QTest::newRow("not a date") << q("{'publication':'soon'}") << none;
        // The 4096 spaces fill offsets 0 to 4095, so the member begins just behind the part that
        // is searched.
        QTest::newRow("past the first 4 KiB")
            << QByteArray(4096, ' ') + q("{'publication':'2024-01-01'}") << none;
    }
    void publication()
    {
        QFETCH(QByteArray, data);
        QFETCH(QDateTime, expected);
        QCOMPARE(RdapBootstrap::publicationOf(data), expected);
    }

    // A file reads when one service with a usable URL names a domain.
    void validity_data()
    {
        QTest::addColumn<QByteArray>("services");
        QTest::addColumn<bool>("valid");
        QTest::newRow("usable") << q("[['com'],['https://a.example/']]") << true;
        QTest::newRow("only unusable URLs") << q("[['com'],['ftp://a.example/']]") << false;
        QTest::newRow("usable after unusable")
            << q("[['com'],['ftp://a.example/']],[['net'],['https://b.example/']]") << true;
        // Each service has one half of what is needed: the first a usable URL but a name with a
        // leading dot, the second a good name but an ftp URL. The halves of different services do
        // not add up.
        QTest::newRow("usable URL, no domain")
            << q("[['.com'],['https://a.example/']],[['net'],['ftp://b.example/']]") << false;
        QTest::newRow("not pairs") << q("[['com']]") << false;
    }
    void validity()
    {
        QFETCH(QByteArray, services);
        QFETCH(bool, valid);
        QCOMPARE(RdapBootstrap::isValid(RdapBootstrap::Dns, file(services)), valid);
    }
};

KESTOVA_TEST_MAIN(TestRdapBootstrap)
#include "tst_rdapbootstrap.moc"
