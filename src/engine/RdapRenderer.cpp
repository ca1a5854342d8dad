// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RdapRenderer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace {

// One value as a single line of bounded length without control characters.
QString clean(const QString &text)
{
    QString out;
    // The limit counts UTF-16 units of the input; the "..." added to a cut value comes on top of
    // it.
    const qsizetype n = qMin<qsizetype>(text.size(), RdapRenderer::maxValueLength);
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // Line breaks and tabs would let a value pose as further lines, and format characters such
        // as direction marks could reorder what is shown. Each becomes one space, so "a\nb" reads
        // "a b".
        out.append(c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
                           || c.category() == QChar::Separator_Paragraph || c.category() == QChar::Other_Format
                       ? QLatin1Char(' ')
                       : c);
    }
    if (text.size() > n)
        out.append(QStringLiteral("..."));
    return out.trimmed();
}

// The one way JSON scalars become text here. Null, missing, array and object values give an empty
// string, which callers treat as "not there", so no separate type checks are needed.
QString scalarText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String: return clean(value.toString());
    // Fifteen digits keep whole numbers whole: 4294967295 prints as such, where the default of six
    // digits would give 4.29497e+09.
    case QJsonValue::Double: return QString::number(value.toDouble(), 'g', 15);
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default: return QString();
    }
}

// The strings of a value that may be a string or a (nested) array of them,
// as jCard values are; bounded in depth and count.
void collectStrings(const QJsonValue &value, QStringList &into, int depth = 0)
{
    // The limit applies to the list, not to the call, so several calls that fill the same list
    // share it.
    if (into.size() >= RdapRenderer::maxListItems)
        return;
    if (value.isArray()) {
        // Arrays at depths 0, 1 and 2 are opened: "a" is found in [[["a"]]], but a fourth level of
        // nesting is skipped.
        if (depth >= 3)
            return;
        const QJsonArray array = value.toArray();
        for (const QJsonValue &v : array)
            collectStrings(v, into, depth + 1);
        return;
    }
    const QString text = scalarText(value);
    // Empty parts are dropped, so an address with unused fields joins without stray commas.
    if (!text.isEmpty())
        into.append(text);
}

// Matches the action names exactly, case included. An action not listed is shown in the server's
// words with its first letter raised: "enum validation expiration" becomes "Enum validation
// expiration".
QString eventLabel(const QString &action)
{
    if (action == QLatin1String("registration"))
        return RdapRenderer::tr("Registered");
    if (action == QLatin1String("expiration"))
        return RdapRenderer::tr("Expires");
    if (action == QLatin1String("last changed"))
        return RdapRenderer::tr("Last Changed");
    if (action == QLatin1String("last update of RDAP database"))
        return RdapRenderer::tr("RDAP Database Updated");
    if (action == QLatin1String("transfer"))
        return RdapRenderer::tr("Transferred");
    if (action == QLatin1String("reregistration"))
        return RdapRenderer::tr("Re-registered");
    if (action == QLatin1String("deletion"))
        return RdapRenderer::tr("Deleted");
    if (action == QLatin1String("reinstantiation"))
        return RdapRenderer::tr("Reinstated");
    if (action == QLatin1String("locked"))
        return RdapRenderer::tr("Locked");
    if (action == QLatin1String("unlocked"))
        return RdapRenderer::tr("Unlocked");
    QString label = action;
    if (!label.isEmpty())
        label[0] = label.at(0).toUpper();
    return label;
}

// Builds the text of one answer. Its methods walk the JSON and append in the order they are
// called; they pass every line through addLine, which enforces the length limit, and express
// nesting by the indent string.
class Writer
{
public:
    QStringList lines;
    // Set once a line has been turned away, so the notice about the cut is added a single time.
    bool full = false;

    // Drops a label without a value, which lets callers pass optional fields unchecked.
    void add(const QString &indent, const QString &label, const QString &value)
    {
        if (value.isEmpty())
            return;
        addLine(indent + label + QStringLiteral(": ") + value);
    }
    void addLine(const QString &line)
    {
        // The first line beyond maxLines is replaced by the notice, so a cut answer has maxLines +
        // 1 lines. Later calls return without effect, and the walk through the JSON simply runs
        // out.
        if (lines.size() >= RdapRenderer::maxLines) {
            if (!full)
                //: Ends an RDAP answer shown as text that was too long; %1 the number of lines kept.
                lines.append(RdapRenderer::tr("[answer cut after %1 lines]").arg(RdapRenderer::maxLines));
            full = true;
            return;
        }
        lines.append(line);
    }

    // Here and below, depth counts the levels of nested entities and stops the recursion between
    // entity() and entities() at maxDepth.
    void object(const QJsonObject &o, const QString &indent, int depth);
    void entity(const QJsonObject &e, const QString &indent, int depth);
    void vcard(const QJsonValue &card, const QString &indent);
    void statuses(const QJsonObject &o, const QString &indent);
    void events(const QJsonObject &o, const QString &indent);
    void nameservers(const QJsonObject &o, const QString &indent);
    void addresses(const QJsonObject &ipAddresses, const QString &indent);
    void entities(const QJsonObject &o, const QString &indent, int depth);
    void publicIds(const QJsonObject &o, const QString &indent);
    void texts(const QJsonObject &o, const QString &key, const QString &label, const QString &indent);
    void errorObject(const QJsonObject &o);
    void redactions(const QJsonObject &o);
};

// A list member as an object, at most maxListItems of them.
template<typename F>
void eachObject(const QJsonValue &value, F &&f)
{
    // toArray() gives an empty array for a missing member or one of another type, so f is then not
    // called at all.
    const QJsonArray array = value.toArray();
    int n = 0;
    for (const QJsonValue &v : array) {
        // Every member counts towards the limit, including those skipped for not being objects. A
        // return inside f ends only that member, not the loop.
        if (n++ >= RdapRenderer::maxListItems)
            break;
        if (v.isObject())
            f(v.toObject());
    }
}

// A single string is accepted as well as an array, and each status gets its own line.
void Writer::statuses(const QJsonObject &o, const QString &indent)
{
    QStringList list;
    collectStrings(o.value(QLatin1String("status")), list);
    for (const QString &s : list)
        add(indent, RdapRenderer::tr("Status"), s);
}

void Writer::events(const QJsonObject &o, const QString &indent)
{
    eachObject(o.value(QLatin1String("events")), [&](const QJsonObject &e) {
        const QString action = scalarText(e.value(QLatin1String("eventAction")));
        const QString date = scalarText(e.value(QLatin1String("eventDate")));
        // An event needs both parts to mean anything; the actor is optional.
        if (action.isEmpty() || date.isEmpty())
            return;
        const QString actor = scalarText(e.value(QLatin1String("eventActor")));
        //: An event of an RDAP answer; %1 its date, %2 who acted (a registrar's name or handle).
        add(indent, eventLabel(action), actor.isEmpty() ? date : RdapRenderer::tr("%1 by %2").arg(date, actor));
    });
}

// Both families go into one list, so they share the maxListItems limit, with IPv4 first.
void Writer::addresses(const QJsonObject &ipAddresses, const QString &indent)
{
    QStringList list;
    collectStrings(ipAddresses.value(QLatin1String("v4")), list);
    collectStrings(ipAddresses.value(QLatin1String("v6")), list);
    for (const QString &a : list)
        add(indent, RdapRenderer::tr("Address"), a);
}

void Writer::nameservers(const QJsonObject &o, const QString &indent)
{
    eachObject(o.value(QLatin1String("nameservers")), [&](const QJsonObject &ns) {
        // The ASCII name is preferred; the Unicode form stands in only when it is absent.
        QString name = scalarText(ns.value(QLatin1String("ldhName")));
        if (name.isEmpty())
            name = scalarText(ns.value(QLatin1String("unicodeName")));
        add(indent, RdapRenderer::tr("Name Server"), name);
        // Addresses are indented two spaces further, which ties them to the name server above.
        addresses(ns.value(QLatin1String("ipAddresses")).toObject(), indent + QStringLiteral("  "));
    });
}

void Writer::publicIds(const QJsonObject &o, const QString &indent)
{
    eachObject(o.value(QLatin1String("publicIds")), [&](const QJsonObject &id) {
        // The server's own type serves as the label: type "IANA Registrar ID" with identifier
        // "9999" becomes "IANA Registrar ID: 9999".
        add(indent, scalarText(id.value(QLatin1String("type"))),
            scalarText(id.value(QLatin1String("identifier"))));
    });
}

// Serves both remarks and notices, which have the same shape: a title, description lines and
// links.
void Writer::texts(const QJsonObject &o, const QString &key, const QString &label, const QString &indent)
{
    eachObject(o.value(key), [&](const QJsonObject &n) {
        const QString title = scalarText(n.value(QLatin1String("title")));
        // Written through addLine, not add, so the heading appears even without a title and the
        // lines below it keep their place.
        addLine(indent + label + QLatin1Char(':') + (title.isEmpty() ? QString() : QLatin1Char(' ') + title));
        QStringList description;
        collectStrings(n.value(QLatin1String("description")), description);
        for (const QString &line : description)
            addLine(indent + QStringLiteral("  ") + line);
        eachObject(n.value(QLatin1String("links")), [&](const QJsonObject &link) {
            add(indent + QStringLiteral("  "), RdapRenderer::tr("Link"),
                scalarText(link.value(QLatin1String("href"))));
        });
    });
}

// RFC 9537: what the server withheld, why, and how.
void Writer::redactions(const QJsonObject &o)
{
    eachObject(o.value(QLatin1String("redacted")), [&](const QJsonObject &r) {
        const QJsonObject name = r.value(QLatin1String("name")).toObject();
        // The name is an object holding either a registered type or a free description; an entry
        // with neither cannot say what is missing and is skipped.
        QString what = scalarText(name.value(QLatin1String("type")));
        if (what.isEmpty())
            what = scalarText(name.value(QLatin1String("description")));
        if (what.isEmpty())
            return;
        const QJsonValue reasonValue = r.value(QLatin1String("reason"));
        // The reason may be an object or a plain string. For a string toObject() is empty, both
        // lookups find nothing, and the string itself is read last.
        QString reason = scalarText(reasonValue.toObject().value(QLatin1String("description")));
        if (reason.isEmpty())
            reason = scalarText(reasonValue.toObject().value(QLatin1String("type")));
        if (reason.isEmpty())
            reason = scalarText(reasonValue);
        const QString method = scalarText(r.value(QLatin1String("method")));
        // With all parts present the line reads "Redacted: Tech Phone (reason: Server policy)
        // [removal]".
        QString value = what;
        if (!reason.isEmpty())
            //: After a redacted RDAP field; %1 the registry's reason, in its words. Keep the leading space.
            value += RdapRenderer::tr(" (reason: %1)").arg(reason);
        if (!method.isEmpty())
            //: After a redacted RDAP field; %1 the method (removal, emptyValue, ...), not translated.
            value += RdapRenderer::tr(" [%1]").arg(method);
        add(QString(), RdapRenderer::tr("Redacted"), value);
    });
}

void Writer::vcard(const QJsonValue &card, const QString &indent)
{
    // ["vcard", [[name, {params}, type, value...], ...]]
    const QJsonArray outer = card.toArray();
    // Anything not shaped like a jCard is passed over in silence; the entity's other fields are
    // still shown.
    if (outer.size() < 2 || outer.at(0).toString() != QLatin1String("vcard") || !outer.at(1).isArray())
        return;
    const QJsonArray properties = outer.at(1).toArray();
    int n = 0;
    for (const QJsonValue &p : properties) {
        if (n++ >= RdapRenderer::maxListItems)
            break;
        const QJsonArray prop = p.toArray();
        // Name, parameters, type and at least one value make four elements; a shorter property has
        // nothing to show.
        if (prop.size() < 4)
            continue;
        const QString name = prop.at(0).toString().toLower();
        const QJsonObject params = prop.at(1).toObject();
        QStringList values;
        // Values start at index 3 and there may be several. Structured ones, such as an address,
        // are nested arrays, which collectStrings flattens in order.
        for (qsizetype i = 3; i < prop.size(); ++i)
            collectStrings(prop.at(i), values);
        QStringList types;
        collectStrings(params.value(QLatin1String("type")), types);
        // Used for contact-uri only; the types of a "tel" decide its label instead.
        const QString typeNote = types.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(types.join(QStringLiteral(", ")));
        // Properties this chain does not name, "version" among them, are left out.
        if (name == QLatin1String("fn")) {
            add(indent, RdapRenderer::tr("Name"), values.join(QLatin1Char(' ')));
        } else if (name == QLatin1String("org")) {
            add(indent, RdapRenderer::tr("Organization"), values.join(QStringLiteral(", ")));
        } else if (name == QLatin1String("kind")) {
            add(indent, RdapRenderer::tr("Kind"), values.join(QLatin1Char(' ')));
        } else if (name == QLatin1String("title") || name == QLatin1String("role")) {
            add(indent, RdapRenderer::tr("Title"), values.join(QLatin1Char(' ')));
        } else if (name == QLatin1String("email")) {
            for (const QString &v : values)
                add(indent, RdapRenderer::tr("E-mail"), v);
        } else if (name == QLatin1String("tel")) {
            // Taken by copy because the "tel:" scheme is cut off: "tel:+1.5550100" is shown as
            // "+1.5550100".
            for (QString v : values) {
                if (v.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
                    v = v.mid(4);
                add(indent, types.contains(QLatin1String("fax"), Qt::CaseInsensitive) ? RdapRenderer::tr("Fax")
                                                                                       : RdapRenderer::tr("Phone"),
                    v);
            }
        } else if (name == QLatin1String("adr")) {
            // Servers that have the address only as free text put it in the "label" parameter and
            // leave the structured parts empty, so the label is preferred. Its line breaks have
            // already become spaces.
            const QString label = scalarText(params.value(QLatin1String("label")));
            if (!label.isEmpty()) {
                add(indent, RdapRenderer::tr("Address"), label);
            } else {
                values.removeAll(QString());
                add(indent, RdapRenderer::tr("Address"), values.join(QStringLiteral(", ")));
            }
        } else if (name == QLatin1String("url")) {
            for (const QString &v : values)
                add(indent, RdapRenderer::tr("URL"), v);
        } else if (name == QLatin1String("contact-uri")) {
            for (const QString &v : values)
                add(indent, RdapRenderer::tr("Contact"), v + typeNote);
        }
    }
}

// Writes a heading such as "Entity (registrar, abuse): HANDLE" and everything about the entity two
// spaces further in. Also used for an entity that is itself the answer.
void Writer::entity(const QJsonObject &e, const QString &indent, int depth)
{
    QStringList roles;
    collectStrings(e.value(QLatin1String("roles")), roles);
    const QString handle = scalarText(e.value(QLatin1String("handle")));
    const QString heading = roles.isEmpty() ? RdapRenderer::tr("Entity")
                                            //: Heading of an RDAP entity; %1 its roles, e.g. "registrar, abuse", as the server names them.
                                            : RdapRenderer::tr("Entity (%1)").arg(roles.join(QStringLiteral(", ")));
    addLine(indent + heading + QStringLiteral(":") + (handle.isEmpty() ? QString() : QLatin1Char(' ') + handle));
    const QString inner = indent + QStringLiteral("  ");
    vcard(e.value(QLatin1String("vcardArray")), inner);
    publicIds(e, inner);
    statuses(e, inner);
    events(e, inner);
    texts(e, QStringLiteral("remarks"), RdapRenderer::tr("Remark"), inner);
    // Entities may contain entities, for example a registrar its abuse contact; the raised depth
    // is what ends this recursion.
    entities(e, inner, depth + 1);
}

void Writer::entities(const QJsonObject &o, const QString &indent, int depth)
{
    if (!o.value(QLatin1String("entities")).isArray())
        return;
    // A line takes the place of the deeper levels, so the reader can tell that something was left
    // out.
    if (depth >= RdapRenderer::maxDepth) {
        addLine(indent + RdapRenderer::tr("[further entities not shown]"));
        return;
    }
    eachObject(o.value(QLatin1String("entities")), [&](const QJsonObject &e) { entity(e, indent, depth); });
}

// The registrar line a reader of WHOIS answers looks for first.
QString registrarOf(const QJsonObject &o)
{
    // The first registrar that yields a name wins. The callback cannot leave the loop, so later
    // entities are turned away by testing this.
    QString found;
    eachObject(o.value(QLatin1String("entities")), [&](const QJsonObject &e) {
        if (!found.isEmpty())
            return;
        QStringList roles;
        collectStrings(e.value(QLatin1String("roles")), roles);
        if (!roles.contains(QLatin1String("registrar")))
            return;
        QString name;
        // In Qt, at() beyond the end gives an undefined value and toArray() of that an empty
        // array, so a missing or short vcardArray just means no properties.
        const QJsonArray props = e.value(QLatin1String("vcardArray")).toArray().at(1).toArray();
        for (const QJsonValue &p : props) {
            const QJsonArray prop = p.toArray();
            if (prop.at(0).toString() == QLatin1String("fn")) {
                name = scalarText(prop.at(3));
                break;
            }
        }
        // A registrar without an "fn" property is named by its handle.
        if (name.isEmpty())
            name = scalarText(e.value(QLatin1String("handle")));
        QString ianaId;
        eachObject(e.value(QLatin1String("publicIds")), [&](const QJsonObject &id) {
            // Matched by part of the type, since servers word it differently; "IANA Registrar ID"
            // is the usual form.
            if (scalarText(id.value(QLatin1String("type"))).contains(QLatin1String("IANA"), Qt::CaseInsensitive))
                ianaId = scalarText(id.value(QLatin1String("identifier")));
        });
        //: %1 a registrar's name, %2 its IANA number.
        found = ianaId.isEmpty() ? name : RdapRenderer::tr("%1 (IANA ID %2)").arg(name, ianaId);
    });
    return found;
}

// For answers that carry an error instead of an object. A numeric errorCode of 404 gives "Error:
// 404".
void Writer::errorObject(const QJsonObject &o)
{
    add(QString(), RdapRenderer::tr("Error"), scalarText(o.value(QLatin1String("errorCode"))));
    add(QString(), RdapRenderer::tr("Title"), scalarText(o.value(QLatin1String("title"))));
    QStringList description;
    collectStrings(o.value(QLatin1String("description")), description);
    for (const QString &line : description)
        addLine(QStringLiteral("  ") + line);
}

// Writes the fields particular to the object class first, then those that classes share. An
// unknown class still gets its handle, name and the shared part.
void Writer::object(const QJsonObject &o, const QString &indent, int depth)
{
    const QString cls = scalarText(o.value(QLatin1String("objectClassName")));
    auto field = [&](const QString &label, const char *key) {
        add(indent, label, scalarText(o.value(QLatin1String(key))));
    };
    if (cls == QLatin1String("domain")) {
        field(RdapRenderer::tr("Domain Name"), "ldhName");
        const QString unicode = scalarText(o.value(QLatin1String("unicodeName")));
        // The Unicode name is shown only where it adds something, as for an internationalized
        // name. If it is missing, the comparison differs, but add() drops the empty value.
        if (unicode.compare(scalarText(o.value(QLatin1String("ldhName"))), Qt::CaseInsensitive) != 0)
            add(indent, RdapRenderer::tr("Domain Name (Unicode)"), unicode);
        field(RdapRenderer::tr("Handle"), "handle");
        // A summary taken from the entities, which are still listed in full further down.
        add(indent, RdapRenderer::tr("Registrar"), registrarOf(o));
    } else if (cls == QLatin1String("ip network")) {
        const QString start = scalarText(o.value(QLatin1String("startAddress")));
        const QString end = scalarText(o.value(QLatin1String("endAddress")));
        add(indent, RdapRenderer::tr("Network"), end.isEmpty() ? start : QStringLiteral("%1 - %2").arg(start, end));
        // The prefixes come from the cidr0 extension; a range that is no single prefix has several
        // entries and so several lines.
        eachObject(o.value(QLatin1String("cidr0_cidrs")), [&](const QJsonObject &c) {
            QString prefix = scalarText(c.value(QLatin1String("v4prefix")));
            if (prefix.isEmpty())
                prefix = scalarText(c.value(QLatin1String("v6prefix")));
            const QString length = scalarText(c.value(QLatin1String("length")));
            if (!prefix.isEmpty())
                add(indent, RdapRenderer::tr("CIDR"), length.isEmpty() ? prefix : prefix + QLatin1Char('/') + length);
        });
        field(RdapRenderer::tr("Handle"), "handle");
        field(RdapRenderer::tr("Name"), "name");
        field(RdapRenderer::tr("Type"), "type");
        field(RdapRenderer::tr("Country"), "country");
        field(RdapRenderer::tr("Parent Handle"), "parentHandle");
    } else if (cls == QLatin1String("autnum")) {
        const QString first = scalarText(o.value(QLatin1String("startAutnum")));
        const QString last = scalarText(o.value(QLatin1String("endAutnum")));
        // A block of one number is shown as that number: 64496 to 64496 gives "64496", 64496 to
        // 64511 gives "64496 - 64511".
        add(indent, RdapRenderer::tr("AS Number"),
            last.isEmpty() || last == first ? first : QStringLiteral("%1 - %2").arg(first, last));
        field(RdapRenderer::tr("Handle"), "handle");
        field(RdapRenderer::tr("Name"), "name");
        field(RdapRenderer::tr("Type"), "type");
        field(RdapRenderer::tr("Country"), "country");
    } else if (cls == QLatin1String("nameserver")) {
        field(RdapRenderer::tr("Name Server"), "ldhName");
        field(RdapRenderer::tr("Handle"), "handle");
        addresses(o.value(QLatin1String("ipAddresses")).toObject(), indent);
    } else if (cls == QLatin1String("entity")) {
        // entity() writes status, events, remarks and nested entities itself, so returning here
        // keeps them from appearing twice.
        entity(o, indent, depth);
        return;
    } else {
        field(RdapRenderer::tr("Handle"), "handle");
        field(RdapRenderer::tr("Name"), "name");
    }
    statuses(o, indent);
    events(o, indent);
    field(RdapRenderer::tr("WHOIS Server"), "port43");
    nameservers(o, indent);
    const QJsonObject dnssec = o.value(QLatin1String("secureDNS")).toObject();
    // A missing member is not the same as false: without it no DNSSEC line is written, rather than
    // "unsigned".
    if (dnssec.contains(QLatin1String("delegationSigned")))
        add(indent, RdapRenderer::tr("DNSSEC"),
            dnssec.value(QLatin1String("delegationSigned")).toBool() ? RdapRenderer::tr("signed")
                                                                     : RdapRenderer::tr("unsigned"));
    entities(o, indent, depth);
    texts(o, QStringLiteral("remarks"), RdapRenderer::tr("Remark"), indent);
}

// Picks the related links that lead to RDAP data and not to a web page. The type is compared by
// its beginning, so parameters may follow it; a link without a type passes only if its address
// looks like a domain lookup.
bool isRdapLink(const QJsonObject &link)
{
    if (scalarText(link.value(QLatin1String("rel"))) != QLatin1String("related"))
        return false;
    const QString type = scalarText(link.value(QLatin1String("type")));
    const QString href = scalarText(link.value(QLatin1String("href")));
    return type.startsWith(QLatin1String("application/rdap+json"), Qt::CaseInsensitive)
        || (type.isEmpty() && href.contains(QLatin1String("/domain/"), Qt::CaseInsensitive));
}

QUrl firstRelated(const QJsonObject &o)
{
    QUrl found;
    eachObject(o.value(QLatin1String("links")), [&](const QJsonObject &link) {
        // Later links are ignored once one has been found, as the loop itself runs on.
        if (found.isEmpty() && isRdapLink(link))
            found = QUrl(scalarText(link.value(QLatin1String("href"))), QUrl::StrictMode);
    });
    return found;
}

} // namespace

// Parses the body and writes it as text. On failure ok stays false and lines holds just the
// reason; on success object keeps the parsed JSON, from which relatedLink can take the registrar's
// link.
RdapRenderer::Result RdapRenderer::render(const QByteArray &json)
{
    Result result;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        //: %1 the JSON parser's error (from Qt), %2 the byte offset where it found it.
        result.lines = QStringList{tr("Malformed RDAP answer: %1 at byte %2").arg(error.errorString()).arg(error.offset)};
        return result;
    }
    if (!doc.isObject()) {
        result.lines = QStringList{tr("Malformed RDAP answer: not a JSON object")};
        return result;
    }
    const QJsonObject o = doc.object();
    Writer w;
    result.objectClass = scalarText(o.value(QLatin1String("objectClassName")));
    // An error object has no class. If a class is given, the answer is rendered as that object
    // even when errorCode is present.
    if (o.contains(QLatin1String("errorCode")) && result.objectClass.isEmpty()) {
        w.errorObject(o);
    } else if (result.objectClass.isEmpty()) {
        // Shared by all the result lists: it puts an empty line between two objects, also across
        // lists, and shows afterwards whether there were any.
        bool any = false;
        for (const char *key : {"domainSearchResults", "entitySearchResults", "nameserverSearchResults",
                                "autnumSearchResults", "ipSearchResults"}) {
            eachObject(o.value(QLatin1String(key)), [&](const QJsonObject &item) {
                if (any)
                    w.addLine(QString());
                w.object(item, QString(), 0);
                any = true;
            });
        }
        // An empty search result counts as malformed too, since nothing was there to write.
        if (!any) {
            result.lines = QStringList{tr("Malformed RDAP answer: no object class and no search results")};
            return result;
        }
    } else {
        w.object(o, QString(), 0);
    }
    // These belong to the answer as a whole, so they follow the object, the search results or the
    // error. Coming last, they are the first to be lost when maxLines is reached.
    w.redactions(o);
    w.texts(o, QStringLiteral("notices"), tr("Notice"), QString());
    // An error object is a readable document as well and counts as ok, which lets RdapLookup show
    // it for a status other than 200.
    result.ok = true;
    result.lines = w.lines;
    result.object = o;
    return result;
}

// The object's own links come first, then those of its registrar entity, where some servers put
// them. The result is empty when neither has one.
QUrl RdapRenderer::relatedLink(const QJsonObject &object)
{
    QUrl link = firstRelated(object);
    if (!link.isEmpty())
        return link;
    eachObject(object.value(QLatin1String("entities")), [&](const QJsonObject &e) {
        if (!link.isEmpty())
            return;
        QStringList roles;
        collectStrings(e.value(QLatin1String("roles")), roles);
        if (roles.contains(QLatin1String("registrar")))
            link = firstRelated(e);
    });
    return link;
}

// Tells RDAP JSON from other answer text, such as that of WHOIS.
bool RdapRenderer::isRdapDocument(const QString &raw, QJsonObject *object)
{
    const QStringView text = QStringView(raw).trimmed();
    // A cheap test that spares plain text the conversion and the parser.
    if (!text.startsWith(QLatin1Char('{')))
        return false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    // Being a JSON object is not enough; one of these RDAP members must be present. Search results
    // have no class of their own and are recognized by rdapConformance.
    if (!o.contains(QLatin1String("rdapConformance")) && !o.contains(QLatin1String("objectClassName"))
        && !o.contains(QLatin1String("errorCode")))
        return false;
    // The pointer may be null when only the verdict is wanted; on false, the caller's object is
    // left as it was.
    if (object)
        *object = o;
    return true;
}
