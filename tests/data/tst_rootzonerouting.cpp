// SPDX-License-Identifier: GPL-3.0-or-later
// Every delegated top-level domain against IANA's root zone database
// (root-zone.tsv beside this file, as of 2026-08-05): smart resolution of a
// name under it, as --explain finds it, asks first the service the table
// names. Country codes with both services keep WHOIS first; generic TLDs with
// an RDAP service are asked over RDAP first; a TLD whose registry runs no
// WHOIS is never asked over WHOIS.

#include <QFile>

#include "config/ServerList.h"
#include "engine/ResolutionOptions.h"
#include "engine/RoutingPlan.h"
#include "TestMain.h"

namespace {

struct Row
{
    QString tld;
    QString type;
    QString whois; // empty: the registry runs no port-43 service
    QString rdap;  // empty: no RDAP service known
};

QList<Row> rootZone()
{
    QList<Row> rows;
    QFile file(QStringLiteral(KESTOVA_SOURCE_DIR "/tests/data/root-zone.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    const auto orEmpty = [](const QString &value) { return value == QLatin1String("-") ? QString() : value; };
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        if (fields.size() >= 4)
            rows.append({fields[0], fields[1], orEmpty(fields[2]), orEmpty(fields[3])});
    }
    return rows;
}

// The same service whatever the scheme: an http:// entry is asked over
// HTTPS first (see the http rows of tst_rdaplookup), and a base with or
// without its last slash.
QString serviceKey(const QUrl &url)
{
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return url.host().toLower() + path;
}

QString serviceKey(const QString &url)
{
    return serviceKey(QUrl(url));
}

// TLDs whose first service deliberately differs from the table, and why.
const QHash<QString, QString> &exceptions()
{
    static const QHash<QString, QString> table{};
    return table;
}

} // namespace

class TestRootZoneRouting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_list = ServerList::read(QStringLiteral(KESTOVA_SOURCE_DIR "/data/serverslist.xml"));
        QVERIFY(m_list);
        m_rows = rootZone();
        QVERIFY(m_rows.size() > 1400);
    }

    void firstServiceIsTheRegistrys()
    {
        ResolutionOptions options;
        options.protocol = ProtocolOrder::Choice::Auto;
        options.rdapFallback = true;
        int withService = 0;
        int matching = 0;
        QStringList misses;
        QStringList whoisWithoutWhois;
        for (const Row &row : std::as_const(m_rows)) {
            if (row.whois.isEmpty() && row.rdap.isEmpty())
                continue;
            ++withService;
            const RoutingPlan plan = RoutingPlan::of(*m_list, QStringLiteral("example.") + row.tld, options);
            QString asked;
            bool overWhois = false;
            if (plan.rdapFirst()) {
                asked = QStringLiteral("rdap ") + serviceKey(plan.rdapService);
            } else if (plan.first.server) {
                asked = QStringLiteral("whois ") + plan.first.server->name;
                overWhois = plan.first.server->type != ServerRecord::Rdap;
            }
            // Country codes keep WHOIS first where they run it.
            const bool whoisFirst =
                !row.whois.isEmpty() && (row.rdap.isEmpty() || row.type != QLatin1String("gtld"));
            const QString expected = whoisFirst ? QStringLiteral("whois ") + row.whois
                                                : QStringLiteral("rdap ") + serviceKey(row.rdap);
            if (row.whois.isEmpty() && overWhois)
                whoisWithoutWhois << row.tld;
            if (asked == expected || exceptions().contains(row.tld))
                ++matching;
            else
                misses << QStringLiteral(".%1: asks %2, the table names %3").arg(row.tld, asked, expected);
        }
        qInfo("%d of %d delegated TLDs with a service are first asked at the service IANA names (%.1f %%)",
              matching, withService, 100.0 * matching / withService);
        QVERIFY2(whoisWithoutWhois.isEmpty(), qPrintable(whoisWithoutWhois.join(QLatin1Char(' '))));
        QVERIFY2(misses.isEmpty(), qPrintable(misses.join(QLatin1Char('\n'))));
    }

    // The registries' own RDAP services that IANA's file lacks: .li has its own.
    void supplementedServices_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("service");
        QTest::newRow("li") << "example.li" << "https://rdap.nic.li/";
        QTest::newRow("ch") << "example.ch" << "https://rdap.nic.ch/";
        QTest::newRow("de") << "example.de" << "https://rdap.denic.de/";
    }
    void supplementedServices()
    {
        QFETCH(QString, query);
        QFETCH(QString, service);
        ResolutionOptions options;
        options.protocol = ProtocolOrder::Choice::Auto;
        const RoutingPlan plan = RoutingPlan::of(*m_list, query, options);
        QVERIFY(!plan.rdapFirst()); // country codes keep WHOIS first
        QCOMPARE(plan.rdapService, QUrl(service));
    }

    // A TLD that has left the root zone is answered here; one still in it never is.
    void retiredTopLevelDomains_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("local");
        QTest::newRow("goo") << "example.goo" << true;
        QTest::newRow("dunlop, upper case") << "WWW.EXAMPLE.DUNLOP" << true;
        QTest::newRow("delegated") << "example.google" << false;
        QTest::newRow("country code") << "example.de" << false;
    }
    void retiredTopLevelDomains()
    {
        QFETCH(QString, query);
        QFETCH(bool, local);
        const QueryPlan::FirstRequest first = QueryPlan::firstRequest(*m_list, query);
        QCOMPARE(!first.localAnswer.isEmpty(), local);
        QCOMPARE(first.server == nullptr, local);
        if (local)
            QVERIFY2(first.localAnswer.contains(QLatin1String("left the root zone")), qPrintable(first.localAnswer));
    }

    // Only names IANA lists as country codes are: never-delegated IDN
    // strings are not, whatever their script.
    void countryCodes_data()
    {
        QTest::addColumn<QString>("tld");
        QTest::addColumn<bool>("countryCode");
        QTest::newRow("two letters") << "de" << true;
        QTest::newRow("rf") << "xn--p1ai" << true;
        QTest::newRow("bharat") << "xn--h2brj9c" << true;
        QTest::newRow("generic IDN") << "xn--55qx5d" << false;
        QTest::newRow("never delegated 1") << "xn--mix082f" << false;
        QTest::newRow("never delegated 2") << "xn--mgb2ddes" << false;
        QTest::newRow("never delegated 3") << "xn--mgbb7fyab" << false;
        QTest::newRow("generic") << "info" << false;
    }
    void countryCodes()
    {
        QFETCH(QString, tld);
        QFETCH(bool, countryCode);
        QCOMPARE(ProtocolOrder::isCountryCode(tld), countryCode);
    }

private:
    std::shared_ptr<const ServerList> m_list;
    QList<Row> m_rows;
};

KESTOVA_TEST_MAIN(TestRootZoneRouting)
#include "tst_rootzonerouting.moc"
