// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/WhoisFactReader.h"

#include <QHash>
#include <QHostAddress>
#include <QRegularExpression>

#include "facts/AnswerLayout.h"
#include "facts/AvailabilityReader.h"
#include "facts/FactDate.h"
#include "facts/FactLabels.h"
#include "facts/FactValues.h"
#include "facts/Redactions.h"

namespace {

// Lists of one answer are bounded: a hostile answer may repeat a label forever.
constexpr int maxListSize = 32;

using Fields = std::vector<AnswerLayout::Field>;

class Sheet
{
public:
    Sheet(const Fields &fields, const FactLabels &labels) : m_fields(fields), m_labels(labels) {}

    // The first value of key, from block minBlock on; from the whole answer
    // when none follows it.
    QString first(const QString &key, int minBlock = 0) const
    {
        const QString *any = nullptr;
        for (const AnswerLayout::Field &f : m_fields) {
            if (f.key != key)
                continue;
            if (f.block >= minBlock)
                return f.value;
            if (!any)
                any = &f.value;
        }
        return any ? *any : QString();
    }

    // The first value of key from block minBlock on (else anywhere) that
    // clean keeps.
    template<typename Clean>
    QString firstClean(const QString &key, int minBlock, Clean clean) const
    {
        QString any;
        for (const AnswerLayout::Field &f : m_fields) {
            if (f.key != key)
                continue;
            const QString value = clean(f.value);
            if (value.isEmpty())
                continue;
            if (f.block >= minBlock)
                return value;
            if (any.isEmpty())
                any = value;
        }
        return any;
    }

    // The first value of key in the block given or under its own heading
    // that clean keeps.
    template<typename Clean>
    QString firstIn(const QString &key, int block, Clean clean) const
    {
        for (const AnswerLayout::Field &f : m_fields) {
            if (f.key != key || !(f.inSection || block < 0 || f.block == block))
                continue;
            const QString value = clean(f.value);
            if (!value.isEmpty())
                return value;
        }
        return {};
    }

    // The date of key: the first label that holds a date decides, so a bound
    // such as "before Aug-1996" leaves it unknown rather than taking a
    // contact's date further down.
    QString date(const QString &key, int minBlock = 0) const
    {
        for (const AnswerLayout::Field &f : m_fields) {
            if (f.key != key || f.block < minBlock)
                continue;
            QString value = f.value;
            // RPSL's "changed: hostmaster@example.net 20010203".
            if (value.contains(QLatin1Char('@')))
                value = value.section(QLatin1Char(' '), 1);
            QString date = FactDate::normalise(value, m_labels);
            // "created: 0-UANIC 20020903000000": a handle before the date.
            if (date.isEmpty() && value.contains(QLatin1Char(' ')))
                date = FactDate::normalise(value.section(QLatin1Char(' '), 1), m_labels);
            if (!date.isEmpty())
                return date;
            for (const QChar c : std::as_const(value))
                if (c.isDigit())
                    return {};
        }
        return {};
    }

    int blockOf(const QString &key, bool last = false) const
    {
        int block = -1;
        for (const AnswerLayout::Field &f : m_fields) {
            if (f.key == key) {
                block = f.block;
                if (!last)
                    break;
            }
        }
        return block;
    }

    bool has(const QString &key) const { return blockOf(key) >= 0; }

    // The position of the first line of key among the fields; -1 for none.
    qsizetype positionOf(const QString &key) const
    {
        for (qsizetype i = 0; i < qsizetype(m_fields.size()); ++i)
            if (m_fields[size_t(i)].key == key)
                return i;
        return -1;
    }

    // The first block other than skip that opens with key and value (any
    // case); a contact's object that names its registrar further down is
    // not the registrar's own.
    int blockOpeningWith(const QString &key, const QString &value, int skip) const
    {
        for (size_t i = 0; i < m_fields.size(); ++i) {
            const AnswerLayout::Field &f = m_fields[i];
            const bool opens = i == 0 || m_fields[i - 1].block != f.block;
            if (opens && f.block != skip && f.key == key && f.value.compare(value, Qt::CaseInsensitive) == 0)
                return f.block;
        }
        return -1;
    }

    // The first value of key in that very block that clean keeps.
    template<typename Clean>
    QString firstInBlock(const QString &key, int block, Clean clean) const
    {
        for (const AnswerLayout::Field &f : m_fields) {
            if (f.key != key || f.block != block)
                continue;
            const QString value = clean(f.value);
            if (!value.isEmpty())
                return value;
        }
        return {};
    }

    template<typename Clean>
    QStringList list(const QString &key, Clean clean) const
    {
        QStringList out;
        for (const AnswerLayout::Field &f : m_fields) {
            if (f.key != key)
                continue;
            for (const QString &v : clean(f.value)) {
                if (!v.isEmpty() && !out.contains(v, Qt::CaseInsensitive) && out.size() < maxListSize)
                    out << v;
            }
        }
        return out;
    }

private:
    const Fields &m_fields;
    const FactLabels &m_labels;
};

// RIRs name the abuse contact in a comment line above the objects.
QString abuseComment(const QString &text)
{
    static const QRegularExpression comment(
        QStringLiteral("^%\\s*Abuse contact for .{1,120}? is '([^'\\s]{3,254})'"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = comment.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString registryOf(const Sheet &sheet, const QString &server)
{
    const QString source = sheet.first(QStringLiteral("registry"));
    if (!source.isEmpty())
        return source.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('#'), 0, 0).toUpper();
    // "whois.arin.net" -> "ARIN"; a server named by its address tells nothing.
    if (!QHostAddress(server.section(QLatin1Char(':'), 0, 0)).isNull() || !QHostAddress(server).isNull())
        return {};
    const QStringList labels = server.toLower().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return labels.size() >= 2 ? labels.at(labels.size() - 2).toUpper() : server.toUpper();
}

// Registries that name the registrar by a handle ("Registrar: FAJN-0002",
// "registrar: ua.markmonitor") list the registrar's own object in another
// paragraph that starts with the same line; the organisation named there is
// the registrar's name. Anything else stays as the answer gives it.
QString registrarName(const Sheet &sheet, const QString &registrar, int domainBlock)
{
    if (registrar.isEmpty() || registrar.contains(QLatin1Char(' ')))
        return registrar;
    const int block = sheet.blockOpeningWith(QStringLiteral("registrar"), registrar, domainBlock);
    if (block < 0)
        return registrar;
    const QString name = sheet.firstInBlock(QStringLiteral("registrant_org"), block, FactValues::organisation);
    return name.isEmpty() ? registrar : name;
}

// JPRS gives the end of a registration's term only in its state:
// "[State] Connected (2025/09/30)".
QString connectedUntil(const QString &state, const FactLabels &labels)
{
    // and UANIC as "OK-UNTIL 20140903121852".
    static const QRegularExpression until(QStringLiteral("^(?:Connected\\s*\\(([^()]{6,40})\\)|[A-Za-z]+[- ]until\\s+(\\S.{5,40}))$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = until.match(state.trimmed());
    return m.hasMatch() ? FactDate::normalise(m.captured(1) + m.captured(2), labels) : QString();
}

void readDomain(const Sheet &sheet, const QString &text, const FactLabels &labels, DomainFacts &d)
{
    const QString name = sheet.firstClean(QStringLiteral("domain"), 0, [](const QString &v) {
        QString ascii, unicode;
        FactValues::domainNames(v, &ascii, &unicode);
        return ascii.isEmpty() ? QString() : v;
    });
    FactValues::domainNames(name, &d.name, &d.unicodeName);
    const int block = sheet.blockOf(QStringLiteral("domain"));
    const QString unicode = sheet.first(QStringLiteral("domain_unicode"));
    if (!unicode.isEmpty())
        d.unicodeName = unicode.section(QLatin1Char(' '), 0, 0).toLower();
    d.registrar = registrarName(sheet, FactValues::withoutHandle(sheet.first(QStringLiteral("registrar"))), block);
    d.registrarIanaId = FactValues::digits(sheet.first(QStringLiteral("registrar_iana_id")));
    d.registrarUrl = sheet.first(QStringLiteral("registrar_url")).section(QLatin1Char(' '), 0, 0);
    d.abuseEmail = FactValues::email(sheet.first(QStringLiteral("abuse_email")));
    d.abusePhone = sheet.first(QStringLiteral("abuse_phone"));
    d.created = sheet.date(QStringLiteral("created"));
    d.updated = sheet.date(QStringLiteral("updated"));
    d.expires = sheet.date(QStringLiteral("expires"));
    if (d.expires.isEmpty())
        d.expires = sheet.firstClean(QStringLiteral("status"), 0,
                                     [&labels](const QString &v) { return connectedUntil(v, labels); });
    d.statuses = sheet.list(QStringLiteral("status"), FactValues::statuses);
    d.nameServers = sheet.list(QStringLiteral("nameserver"), [](const QString &v) {
        // A zone file's line, "example.pt NS ns1.example.net.": the server is last.
        static const QRegularExpression record(QStringLiteral("^\\S+\\s+(?:IN\\s+)?NS\\s+(\\S+)"));
        const QRegularExpressionMatch m = record.match(v);
        return QStringList{FactValues::hostName(m.hasMatch() ? m.captured(1) : v)};
    });
    // The domain's own "Hostname:" line is no server of it.
    if (!d.name.isEmpty())
        d.nameServers.removeAll(d.name);
    const int dnssec = FactValues::dnssec(sheet.first(QStringLiteral("dnssec")));
    if (dnssec == 1 || (dnssec < 0 && sheet.has(QStringLiteral("dnssec_key"))))
        d.dnssec = DomainFacts::Dnssec::Signed;
    else if (dnssec == 0)
        d.dnssec = DomainFacts::Dnssec::Unsigned;
    // A bare "organization" or "country" is the holder's only beside the
    // domain's own lines; further down it belongs to some contact.
    d.registrantOrg = sheet.firstIn(QStringLiteral("registrant_org"), block, FactValues::organisation);
    d.registrantCountry = sheet.firstIn(QStringLiteral("registrant_country"), block, FactValues::country);

    // A placeholder stands where a value was withheld: no value, but a fact.
    const QRegularExpression &withheld = labels.withheldValue();
    const auto identity = [](const QString &v) { return v.trimmed(); };
    const std::pair<const char *, QString> placed[] = {
        {"registrant_org", sheet.firstIn(QStringLiteral("registrant_org"), block, identity)},
        {"registrant_country", sheet.firstIn(QStringLiteral("registrant_country"), block, identity)},
        {"abuse_email", sheet.first(QStringLiteral("abuse_email"))},
        {"abuse_phone", sheet.first(QStringLiteral("abuse_phone"))},
    };
    for (const auto &[key, value] : placed) {
        if (!value.isEmpty() && withheld.match(value).hasMatch())
            Redactions::withhold(d, QString::fromLatin1(key));
    }

    // A record names the domain beside its dates, servers or registrar; a
    // status alone is no record ("Status: free").
    const bool dated = !d.created.isEmpty() || !d.expires.isEmpty();
    const bool record = (!d.name.isEmpty() && (dated || !d.nameServers.isEmpty() || !d.registrar.isEmpty()))
        || (dated && !d.nameServers.isEmpty());
    // No line of a record makes it free, whatever its address or terms say;
    // the general rule reads only an answer with no record facts at all.
    // A value the registry withheld is still a line of a record.
    const bool recordFacts = dated || !d.nameServers.isEmpty() || !d.registrar.isEmpty()
        || !d.registrantOrg.isEmpty() || !d.registrantCountry.isEmpty() || !d.redacted.isEmpty();
    const auto rules = recordFacts ? AvailabilityReader::Rules::TablesOnly : AvailabilityReader::Rules::TablesAndGeneral;
    d.availability = record ? Availability::Registered : AvailabilityReader::read(text, labels, rules);
    // A "not found" holds no record: its one date is the database's
    // ("Updated: 2014-02-18 ..."), its servers and registrar the registry's.
    if (d.availability == Availability::Available) {
        d.created.clear();
        d.updated.clear();
        d.expires.clear();
        d.registrar.clear();
        d.nameServers.clear();
    }
}

bool isTopLevelName(const QString &name)
{
    static const QRegularExpression label(QStringLiteral("^[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?$"));
    return label.match(name).hasMatch();
}

// A top-level domain's record: its dates, name servers ("nserver: A.NIC.LIVE
// 192.0.2.1 2001:db8::1") and WHOIS host.
void readTopLevel(const Sheet &sheet, DomainFacts &d)
{
    d.name = d.unicodeName = sheet.first(QStringLiteral("domain")).trimmed().toLower();
    d.created = sheet.date(QStringLiteral("created"));
    d.updated = sheet.date(QStringLiteral("updated"));
    d.nameServers = sheet.list(QStringLiteral("nameserver"), [](const QString &v) {
        return QStringList{FactValues::hostName(v)};
    });
    d.whoisServer = FactValues::hostName(sheet.first(QStringLiteral("whois_server")));
    if (!d.created.isEmpty() || !d.nameServers.isEmpty())
        d.availability = Availability::Registered;
}

void readNetwork(const Sheet &sheet, const QString &text, const QString &server, NetworkFacts &n)
{
    // ARIN lists the less specific networks first: the last one is the answer.
    const int block = std::max(sheet.blockOf(QStringLiteral("net_range"), true),
                               sheet.blockOf(QStringLiteral("net_cidr"), true));
    n.range = sheet.first(QStringLiteral("net_range"), block);
    n.cidr = sheet.first(QStringLiteral("net_cidr"), block);
    if (n.cidr.isEmpty() && n.range.contains(QLatin1Char('/')))
        n.cidr = n.range;
    n.name = sheet.first(QStringLiteral("net_name"), block);
    n.handle = sheet.first(QStringLiteral("net_handle"), block);
    n.organisation = sheet.firstClean(QStringLiteral("net_org"), block, FactValues::organisation);
    if (n.organisation.isEmpty())
        n.organisation = sheet.first(QStringLiteral("net_descr"), block);
    n.country = FactValues::country(sheet.first(QStringLiteral("net_country"), block));
    n.abuseEmail = FactValues::email(abuseComment(text));
    if (n.abuseEmail.isEmpty())
        n.abuseEmail = FactValues::email(sheet.first(QStringLiteral("net_abuse"), block));
    n.registry = registryOf(sheet, server);
    n.allocated = sheet.date(QStringLiteral("net_date"), block);
}

void readAs(const Sheet &sheet, const QString &text, AsFacts &a)
{
    const QString number = FactValues::digits(sheet.first(QStringLiteral("as_number")));
    a.number = number.isEmpty() ? QString() : QStringLiteral("AS") + number;
    a.name = sheet.first(QStringLiteral("as_name"));
    a.organisation = sheet.firstClean(QStringLiteral("net_org"), 0, FactValues::organisation);
    if (a.organisation.isEmpty())
        a.organisation = sheet.first(QStringLiteral("net_descr"));
    a.country = FactValues::country(sheet.first(QStringLiteral("net_country")));
    a.abuseEmail = FactValues::email(abuseComment(text));
    if (a.abuseEmail.isEmpty())
        a.abuseEmail = FactValues::email(sheet.first(QStringLiteral("net_abuse")));
}

} // namespace

AnswerFacts WhoisFactReader::read(const QString &text, const QString &server, const FactLabels &labels)
{
    const Fields fields = AnswerLayout::read(text, labels);
    const Sheet sheet(fields, labels);
    AnswerFacts facts;
    const QString domain = sheet.first(QStringLiteral("domain")).toLower();
    const bool reverseZone = domain.contains(QLatin1String(".arpa"));
    // An object of either kind may name the other ("aut-num:" inside
    // NIC.br's inetnum, the owner's inetnums under LACNIC's aut-num): the
    // object the answer opens with is the one asked for.
    const qsizetype asAt = sheet.positionOf(QStringLiteral("as_number"));
    qsizetype netAt = sheet.positionOf(QStringLiteral("net_range"));
    const qsizetype cidrAt = sheet.positionOf(QStringLiteral("net_cidr"));
    if (netAt < 0 || (cidrAt >= 0 && cidrAt < netAt))
        netAt = cidrAt;
    if (asAt >= 0 && (netAt < 0 || asAt < netAt) && (domain.isEmpty() || reverseZone)) {
        facts.kind = AnswerFacts::Kind::AutonomousSystem;
        readAs(sheet, text, facts.as);
    } else if (netAt >= 0 && (domain.isEmpty() || reverseZone)) {
        facts.kind = AnswerFacts::Kind::Network;
        readNetwork(sheet, text, server, facts.network);
    } else if (!domain.isEmpty() && !domain.contains(QLatin1Char('.'))) {
        // IANA's record of a top-level domain ("domain: LIVE"); ahead of a
        // referral it tells nothing of the name asked (FactMerger).
        if (isTopLevelName(domain)) {
            readTopLevel(sheet, facts.domain);
            facts.kind = AnswerFacts::Kind::Domain;
        }
    } else {
        readDomain(sheet, text, labels, facts.domain);
        if (!facts.domain.name.isEmpty() || facts.domain.availability != Availability::Unknown)
            facts.kind = AnswerFacts::Kind::Domain;
    }
    return facts;
}
