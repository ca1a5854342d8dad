// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/RdapFactReader.h"

#include <QJsonArray>

#include "facts/FactDate.h"
#include "facts/FactLabels.h"
#include "facts/FactValues.h"
#include "facts/Redactions.h"

namespace {

// Turns a parsed RDAP object into AnswerFacts. read() chooses a reader by object class; the reader
// takes the object's own fields and events, then searches the nested entities for contacts, whose
// details come from their vCards. Searches generally keep the first usable match, with an empty
// string meaning "still looking". For a domain, withholding must come after the values are filled
// in, because it clears them.
QString text(const QJsonObject &o, const char *key)
{
    // A missing key and a value that is not a string both read as empty, so callers treat a wrong
    // type as not found.
    return o.value(QLatin1String(key)).toString().trimmed();
}

// Hands each property of the entity's vCard named name (in any letter case)
// to visit, in order, until visit returns true; as bounded as every list.
template <typename Visit>
void visitVcard(const QJsonObject &entity, const QString &name, Visit visit)
{
    // A jCard is ["vcard", [properties]], and each property is [name, parameters, type, value],
    // hence the indexes 1, 0 and 3 used here and by the visitors. QJsonArray::at() gives an
    // undefined value when out of range, so a short or absent card simply yields nothing.
    const QJsonArray card = entity.value(QLatin1String("vcardArray")).toArray().at(1).toArray();
    int seen = 0;
    for (const QJsonValue &v : card) {
        // Every property counts, matching or not, so a match after the first 100 is not found.
        if (++seen > RdapFactReader::maxListItems)
            break;
        const QJsonArray p = v.toArray();
        if (p.at(0).toString().compare(name, Qt::CaseInsensitive) == 0 && visit(p))
            return;
    }
}

// The first value of a vCard property: "fn", "org", "email", "tel", "url".
QString vcardValue(const QJsonObject &entity, const QString &property)
{
    QString found;
    visitVcard(entity, property, [&found](const QJsonArray &p) {
        const QJsonValue value = p.at(3);
        // A string ends the search even when it is empty; only a value that is neither string nor
        // array lets a later property of the same name be tried.
        if (value.isString()) {
            found = value.toString().trimmed();
            // Telephone and mail values may be URIs: "tel:+1.5555550100" becomes "+1.5555550100".
            // Only the text up to the first colon is cut.
            if (found.startsWith(QLatin1String("tel:")) || found.startsWith(QLatin1String("mailto:")))
                found = found.section(QLatin1Char(':'), 1);
            return true;
        }
        if (value.isArray()) {
            // A structured value keeps its first part only: ["Example Inc", "Sales"] gives
            // "Example Inc".
            found = value.toArray().at(0).toString().trimmed();
            return true;
        }
        return false;
    });
    return found;
}

// The country of a vCard address: its "cc" parameter, or the last item of
// the address when that is a two-letter code.
QString vcardCountry(const QJsonObject &entity)
{
    QString found;
    visitVcard(entity, QStringLiteral("adr"), [&found](const QJsonArray &p) {
        const QString cc = p.at(1).toObject().value(QLatin1String("cc")).toString();
        if (!cc.isEmpty()) {
            found = cc.toUpper();
            return true;
        }
        const QJsonArray parts = p.at(3).toArray();
        // For an empty address the index is -1, which at() answers with an undefined value, so
        // last is empty and the next "adr" is tried.
        const QString last = parts.at(parts.size() - 1).toString();
        if (last.isEmpty())
            return false;
        found = FactValues::country(last);
        return true;
    });
    return found;
}

QStringList roles(const QJsonObject &entity)
{
    // Lower case here lets callers test roles with a plain, case-sensitive contains().
    QStringList out;
    for (const QJsonValue &r : entity.value(QLatin1String("roles")).toArray())
        out << r.toString().toLower();
    return out;
}

// Every entity with a role, depth first, up to maxDepth levels.
template<typename Visit>
void eachEntity(const QJsonObject &object, Visit visit, int depth = 0)
{
    // Depth starts at 0, so levels 0 to 3 are visited. The item limit below applies to each list
    // separately, not to the whole tree.
    if (depth >= RdapFactReader::maxDepth)
        return;
    int seen = 0;
    for (const QJsonValue &v : object.value(QLatin1String("entities")).toArray()) {
        if (++seen > RdapFactReader::maxListItems)
            break;
        const QJsonObject e = v.toObject();
        // A parent is visited before its children, so it wins where the first match counts. An
        // entity without roles is visited too, with an empty list, and its children are still
        // searched.
        visit(e, roles(e));
        // visit is passed by value, so a visitor must keep its results in variables captured by
        // reference, or those of deeper levels would be lost.
        eachEntity(e, visit, depth + 1);
    }
}

QString eventDate(const QJsonObject &object, const QString &action, const FactLabels &labels)
{
    int seen = 0;
    for (const QJsonValue &v : object.value(QLatin1String("events")).toArray()) {
        if (++seen > RdapFactReader::maxListItems)
            break;
        const QJsonObject e = v.toObject();
        // The first event with this action decides; a later one is not tried even if this date
        // cannot be read.
        if (text(e, "eventAction").compare(action, Qt::CaseInsensitive) == 0)
            return FactDate::normalise(text(e, "eventDate"), labels);
    }
    return {};
}

// RDAP's "client transfer prohibited" is EPP's "clientTransferProhibited",
// and its "active" EPP's "ok".
QString eppStatus(const QString &rdap)
{
    // Blank input gives no words and so an empty code, which readDomain() skips.
    const QStringList words = rdap.simplified().toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words == QStringList{QStringLiteral("active")})
        return QStringLiteral("ok");
    QString code;
    for (const QString &w : words)
        code += code.isEmpty() ? w : w.left(1).toUpper() + w.mid(1);
    return code;
}

// What contactsOf() finds by role. registrant is the organisation, or the "fn" name when the card
// has no organisation.
struct Contacts
{
    QString abuseEmail;
    QString abusePhone;
    QString registrant;
    QString registrantCountry;
};

Contacts contactsOf(const QJsonObject &object)
{
    Contacts c;
    eachEntity(object, [&](const QJsonObject &e, const QStringList &r) {
        // The search stays open until an address is found. Address and phone are set together, so
        // they come from the same entity and never mix two contacts.
        if (r.contains(QLatin1String("abuse")) && c.abuseEmail.isEmpty()) {
            c.abuseEmail = FactValues::email(vcardValue(e, QStringLiteral("email")));
            c.abusePhone = vcardValue(e, QStringLiteral("tel"));
        }
        if (r.contains(QLatin1String("registrant")) && c.registrant.isEmpty()) {
            c.registrant = vcardValue(e, QStringLiteral("org"));
            if (c.registrant.isEmpty())
                c.registrant = vcardValue(e, QStringLiteral("fn"));
            // Read from the same entity as the name, so the country belongs to that registrant.
            c.registrantCountry = vcardCountry(e);
        }
    });
    return c;
}

void readDomain(const QJsonObject &o, const FactLabels &labels, DomainFacts &d)
{
    FactValues::domainNames(text(o, "ldhName"), &d.name, &d.unicodeName);
    // Replaces the Unicode form derived from ldhName when the server sends its own.
    const QString unicode = text(o, "unicodeName").toLower();
    if (!unicode.isEmpty())
        d.unicodeName = unicode;
    // An RDAP domain object is itself taken as proof of registration; its status values do not
    // change this.
    d.availability = Availability::Registered;
    d.created = eventDate(o, QStringLiteral("registration"), labels);
    d.updated = eventDate(o, QStringLiteral("last changed"), labels);
    d.expires = eventDate(o, QStringLiteral("expiration"), labels);
    int seen = 0;
    for (const QJsonValue &s : o.value(QLatin1String("status")).toArray()) {
        if (++seen > RdapFactReader::maxListItems)
            break;
        const QString code = eppStatus(s.toString());
        if (!code.isEmpty() && !d.statuses.contains(code))
            d.statuses << code;
    }
    seen = 0;
    for (const QJsonValue &ns : o.value(QLatin1String("nameservers")).toArray()) {
        if (++seen > RdapFactReader::maxListItems)
            break;
        const QString host = FactValues::hostName(text(ns.toObject(), "ldhName"));
        // hostName() gives lower case without a trailing dot, so "NS1.Example.net." and
        // "ns1.example.net" count as one server.
        if (!host.isEmpty() && !d.nameServers.contains(host))
            d.nameServers << host;
    }
    const QJsonValue signedValue = o.value(QLatin1String("secureDNS")).toObject().value(QLatin1String("delegationSigned"));
    // Without a boolean the field keeps its initial value: silence is not the same as unsigned.
    if (signedValue.isBool())
        d.dnssec = signedValue.toBool() ? DomainFacts::Dnssec::Signed : DomainFacts::Dnssec::Unsigned;

    eachEntity(o, [&](const QJsonObject &e, const QStringList &r) {
        // The first registrar entity with a name wins. One without a name leaves the search open,
        // and the next one overwrites its URL.
        if (!r.contains(QLatin1String("registrar")) || !d.registrar.isEmpty())
            return;
        d.registrar = vcardValue(e, QStringLiteral("fn"));
        if (d.registrar.isEmpty())
            d.registrar = vcardValue(e, QStringLiteral("org"));
        d.registrarUrl = vcardValue(e, QStringLiteral("url"));
        for (const QJsonValue &id : e.value(QLatin1String("publicIds")).toArray()) {
            const QJsonObject p = id.toObject();
            if (text(p, "type").contains(QLatin1String("IANA"), Qt::CaseInsensitive))
                d.registrarIanaId = FactValues::digits(text(p, "identifier"));
        }
    });
    const Contacts c = contactsOf(o);
    d.abuseEmail = c.abuseEmail;
    d.abusePhone = c.abusePhone;
    d.registrantOrg = c.registrant;
    d.registrantCountry = c.registrantCountry;
    // Runs after the contact fields are set, since withhold() clears them; done earlier, the
    // assignments above would bring withheld values back.
    for (const QString &key : Redactions::fromRdap(o))
        Redactions::withhold(d, key);
    // Some services put a WHOIS placeholder in the vCard instead.
    const QRegularExpression &withheld = labels.withheldValue();
    // These point into c, not d, because the loop above may have cleared the fields of d. The
    // abuse address is not listed, as contactsOf() has already passed it through
    // FactValues::email().
    const std::pair<const char *, const QString *> placed[] = {
        {"registrant_org", &c.registrant}, {"registrant_country", &c.registrantCountry},
        {"abuse_phone", &c.abusePhone}};
    for (const auto &[key, value] : placed) {
        if (!value->isEmpty() && withheld.match(*value).hasMatch())
            Redactions::withhold(d, QString::fromLatin1(key));
    }
}

// The organisation and abuse address of a network or AS number from its
// contacts, and the registrant's country when the object names none.
template <typename Facts>
void takeContacts(const QJsonObject &o, Facts &facts)
{
    const Contacts c = contactsOf(o);
    facts.organisation = c.registrant;
    facts.abuseEmail = c.abuseEmail;
    if (facts.country.isEmpty())
        facts.country = c.registrantCountry;
}

void readNetwork(const QJsonObject &o, const QString &server, const FactLabels &labels, NetworkFacts &n)
{
    const QString start = text(o, "startAddress");
    const QString end = text(o, "endAddress");
    // An end address alone gives no range, and a start alone is given by itself.
    if (!start.isEmpty())
        n.range = end.isEmpty() ? start : start + QStringLiteral(" - ") + end;
    QStringList cidrs;
    for (const QJsonValue &v : o.value(QLatin1String("cidr0_cidrs")).toArray()) {
        // Counts the prefixes kept, so entries without a prefix do not use up the limit.
        if (cidrs.size() >= RdapFactReader::maxListItems)
            break;
        const QJsonObject c = v.toObject();
        QString prefix = text(c, "v4prefix");
        if (prefix.isEmpty())
            prefix = text(c, "v6prefix");
        if (!prefix.isEmpty())
            cidrs << prefix + QLatin1Char('/') + QString::number(c.value(QLatin1String("length")).toInt());
    }
    n.cidr = cidrs.join(QStringLiteral(", "));
    n.name = text(o, "name");
    n.handle = text(o, "handle");
    n.country = text(o, "country").toUpper();
    // Must follow the country line, because takeContacts() uses the registrant's country only
    // while this one is empty.
    takeContacts(o, n);
    const QString port43 = text(o, "port43");
    const QString source = port43.isEmpty() ? server : port43;
    const QStringList parts = source.toLower().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    // The label before the last names the registry: "whois.ripe.net" has three parts, so index 1
    // gives "RIPE". A host of one label is used whole.
    n.registry = parts.size() >= 2 ? parts.at(parts.size() - 2).toUpper() : source.toUpper();
    n.allocated = eventDate(o, QStringLiteral("registration"), labels);
}

void readAs(const QJsonObject &o, AsFacts &a)
{
    const QJsonValue start = o.value(QLatin1String("startAutnum"));
    // AS numbers have 32 bits, so 4200000000 would not fit an int; qint64 holds it and prints it
    // without an exponent.
    if (start.isDouble())
        a.number = QStringLiteral("AS") + QString::number(qint64(start.toDouble()));
    a.name = text(o, "name");
    a.country = text(o, "country").toUpper();
    takeContacts(o, a);
}

} // namespace

AnswerFacts RdapFactReader::read(const QJsonObject &object, const QString &server, const FactLabels &labels)
{
    AnswerFacts facts;
    const QString kind = text(object, "objectClassName").toLower();
    if (kind == QLatin1String("domain")) {
        facts.kind = AnswerFacts::Kind::Domain;
        readDomain(object, labels, facts.domain);
    } else if (kind == QLatin1String("ip network")) {
        facts.kind = AnswerFacts::Kind::Network;
        readNetwork(object, server, labels, facts.network);
    } else if (kind == QLatin1String("autnum")) {
        facts.kind = AnswerFacts::Kind::AutonomousSystem;
        readAs(object, facts.as);
    }
    // Any other object class leaves the kind as AnswerFacts starts it, with no facts read.
    return facts;
}
