// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/FactsReport.h"

#include <QJsonArray>

namespace {

// Flattens an AnswerFacts into printable form. json() picks one builder by the kind of the facts,
// and lines() formats that same object, so both forms share their values and rules for missing
// data. QJsonObject sorts its keys by name, so keyOrder() holds the printing order separately. A
// key added to a builder must be added there too, or lines() leaves it out without an error.
QJsonValue orNull(const QString &value)
{
    return value.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

QJsonValue dnssecValue(DomainFacts::Dnssec dnssec)
{
    switch (dnssec) {
    case DomainFacts::Dnssec::Signed: return QStringLiteral("signed");
    case DomainFacts::Dnssec::Unsigned: return QStringLiteral("unsigned");
    case DomainFacts::Dnssec::Unknown: break;
    }
    // Reached for Unknown. Null keeps "not known" apart from "unsigned" in the JSON, and lines()
    // drops the key because a null reads as an empty string.
    return QJsonValue::Null;
}

QJsonObject domainJson(const DomainFacts &d)
{
    // A missing string becomes null, but a missing list stays an empty array. "status" is the
    // availability and is never null, since statusName() falls back to "unknown"; the EPP codes in
    // d.statuses are not put out here.
    return {
        {QStringLiteral("domain"), orNull(d.name)},
        {QStringLiteral("status"), FactsReport::statusName(d.availability)},
        {QStringLiteral("registrar"), orNull(d.registrar)},
        {QStringLiteral("registrar_iana_id"), orNull(d.registrarIanaId)},
        {QStringLiteral("created"), orNull(d.created)},
        {QStringLiteral("updated"), orNull(d.updated)},
        {QStringLiteral("expires"), orNull(d.expires)},
        {QStringLiteral("nameservers"), QJsonArray::fromStringList(d.nameServers)},
        {QStringLiteral("whois_server"), orNull(d.whoisServer)},
        {QStringLiteral("dnssec"), dnssecValue(d.dnssec)},
        {QStringLiteral("abuse_email"), orNull(d.abuseEmail)},
        {QStringLiteral("registrant_org"), orNull(d.registrantOrg)},
        {QStringLiteral("registrant_country"), orNull(d.registrantCountry)},
        {QStringLiteral("redacted"), QJsonArray::fromStringList(d.redacted)},
    };
}

QJsonObject networkJson(const NetworkFacts &n)
{
    // The prefixes stay one comma-separated string, as NetworkFacts holds them, and do not become
    // an array as the name servers of a domain do.
    return {
        {QStringLiteral("range"), orNull(n.range)},
        {QStringLiteral("cidr"), orNull(n.cidr)},
        {QStringLiteral("name"), orNull(n.name)},
        {QStringLiteral("handle"), orNull(n.handle)},
        {QStringLiteral("organisation"), orNull(n.organisation)},
        {QStringLiteral("country"), orNull(n.country)},
        {QStringLiteral("abuse_email"), orNull(n.abuseEmail)},
        {QStringLiteral("registry"), orNull(n.registry)},
        {QStringLiteral("allocated"), orNull(n.allocated)},
    };
}

QJsonObject asJson(const AsFacts &a)
{
    return {
        {QStringLiteral("asn"), orNull(a.number)},
        {QStringLiteral("as_name"), orNull(a.name)},
        {QStringLiteral("organisation"), orNull(a.organisation)},
        {QStringLiteral("country"), orNull(a.country)},
        {QStringLiteral("abuse_email"), orNull(a.abuseEmail)},
    };
}

// The keys in the order they are printed.
QStringList keyOrder(AnswerFacts::Kind kind)
{
    // Each string must match a builder's key exactly, because lines() looks values up by it.
    // "transport" is absent, as lines() appends it itself.
    switch (kind) {
    case AnswerFacts::Kind::Domain:
        return {QStringLiteral("domain"), QStringLiteral("status"), QStringLiteral("registrar"),
                QStringLiteral("registrar_iana_id"), QStringLiteral("created"), QStringLiteral("updated"),
                QStringLiteral("expires"), QStringLiteral("nameservers"), QStringLiteral("whois_server"),
                QStringLiteral("dnssec"),
                QStringLiteral("abuse_email"), QStringLiteral("registrant_org"),
                QStringLiteral("registrant_country"), QStringLiteral("redacted")};
    case AnswerFacts::Kind::Network:
        return {QStringLiteral("range"), QStringLiteral("cidr"), QStringLiteral("name"),
                QStringLiteral("handle"), QStringLiteral("organisation"), QStringLiteral("country"),
                QStringLiteral("abuse_email"), QStringLiteral("registry"), QStringLiteral("allocated")};
    case AnswerFacts::Kind::AutonomousSystem:
        return {QStringLiteral("asn"), QStringLiteral("as_name"), QStringLiteral("organisation"),
                QStringLiteral("country"), QStringLiteral("abuse_email")};
    case AnswerFacts::Kind::None:
        break;
    }
    return {};
}

} // namespace

QString FactsReport::statusName(Availability availability)
{
    switch (availability) {
    case Availability::Registered: return QStringLiteral("registered");
    case Availability::Available: return QStringLiteral("available");
    case Availability::Reserved: return QStringLiteral("reserved");
    case Availability::Throttled: return QStringLiteral("throttled");
    case Availability::Unknown: break;
    }
    // Unknown ends here, and so would a value outside the enum.
    return QStringLiteral("unknown");
}

QJsonObject FactsReport::json(const AnswerFacts &facts)
{
    QJsonObject object;
    // Only the member that the kind selects is read; whatever the other two hold is ignored.
    switch (facts.kind) {
    case AnswerFacts::Kind::Domain: object = domainJson(facts.domain); break;
    case AnswerFacts::Kind::Network: object = networkJson(facts.network); break;
    case AnswerFacts::Kind::AutonomousSystem: object = asJson(facts.as); break;
    // Nothing read: a domain whose every value is unknown.
    case AnswerFacts::Kind::None: object = domainJson(DomainFacts()); break;
    }
    // Said only when it is so: every other answer came as its protocol sends it.
    if (facts.unencrypted)
        object.insert(QStringLiteral("transport"), QStringLiteral("http"));
    return object;
}

QString FactsReport::lines(const AnswerFacts &facts)
{
    const QJsonObject object = json(facts);
    // json() reports None as an empty domain, so the domain's keys must be used here too;
    // keyOrder(None) is empty and would print nothing. The result for None is the single line
    // "status: unknown", plus the transport line if it applies.
    const AnswerFacts::Kind kind = facts.kind == AnswerFacts::Kind::None ? AnswerFacts::Kind::Domain : facts.kind;
    QString text;
    for (const QString &key : keyOrder(kind)) {
        const QJsonValue v = object.value(key);
        QString value;
        // toString() on an array gives an empty string, so lists are joined by hand: two servers
        // print as "nameservers: ns1.example.net, ns2.example.net". An empty list joins to nothing
        // and is left out below.
        if (v.isArray()) {
            QStringList items;
            for (const QJsonValue &item : v.toArray())
                items << item.toString();
            value = items.join(QStringLiteral(", "));
        } else {
            value = v.toString();
        }
        // Values come from servers: a line of their text is one line here.
        value.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        if (!value.isEmpty())
            text += key + QStringLiteral(": ") + value + QLatin1Char('\n');
    }
    // Comes last, after the ordered keys, and in a longer wording than the plain "http" of the
    // JSON.
    if (facts.unencrypted)
        text += QStringLiteral("transport: http (unencrypted)\n");
    return text;
}
