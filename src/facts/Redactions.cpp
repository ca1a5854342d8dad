// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/Redactions.h"

#include <QJsonArray>

namespace {

// Turns the names of withheld data into fact keys and applies them to a DomainFacts. withhold()
// keeps the rule that a key added to redacted has no value in the facts; merging answers can break
// it, and dropAnswered() then restores it by removing the key. valueOf() links keys to fields for
// both.
constexpr int maxKeyLength = 48;

} // namespace

QString Redactions::keyOf(const QString &name)
{
    const QString lower = name.simplified().toLower();
    const bool registrant = lower.contains(QLatin1String("registrant"));
    // "organi" matches both spellings, organisation and organization.
    if (registrant && lower.contains(QLatin1String("organi")))
        return QStringLiteral("registrant_org");
    if (registrant && lower.contains(QLatin1String("country")))
        return QStringLiteral("registrant_country");
    if (lower.contains(QLatin1String("abuse")) && lower.contains(QLatin1String("email")))
        return QStringLiteral("abuse_email");
    if (lower.contains(QLatin1String("abuse")) && lower.contains(QLatin1String("phone")))
        return QStringLiteral("abuse_phone");
    // Any other name as a key: "Tech Email" is "tech_email".
    QString key;
    for (const QChar c : lower) {
        if (key.size() >= maxKeyLength)
            break;
        // Each run of other characters becomes one underscore, none at the start: "Tech E-mail!"
        // gives "tech_e_mail" once the end is trimmed. A name without ASCII letters or digits
        // gives an empty key.
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            key += c;
        else if (!key.isEmpty() && !key.endsWith(QLatin1Char('_')))
            key += QLatin1Char('_');
    }
    while (key.endsWith(QLatin1Char('_')))
        key.chop(1);
    return key;
}

QStringList Redactions::fromRdap(const QJsonObject &object)
{
    QStringList keys;
    int seen = 0;
    for (const QJsonValue &v : object.value(QLatin1String("redacted")).toArray()) {
        if (++seen > maxItems)
            break;
        const QJsonObject name = v.toObject().value(QLatin1String("name")).toObject();
        QString text = name.value(QLatin1String("type")).toString();
        // The description serves only when the type is missing or blank.
        if (text.trimmed().isEmpty())
            text = name.value(QLatin1String("description")).toString();
        const QString key = keyOf(text);
        if (!key.isEmpty() && !keys.contains(key))
            keys << key;
    }
    return keys;
}

QString *Redactions::valueOf(DomainFacts &facts, const QString &key)
{
    if (key == QLatin1String("registrant_org"))
        return &facts.registrantOrg;
    if (key == QLatin1String("registrant_country"))
        return &facts.registrantCountry;
    if (key == QLatin1String("abuse_email"))
        return &facts.abuseEmail;
    if (key == QLatin1String("abuse_phone"))
        return &facts.abusePhone;
    // A key without a field of its own; callers must check for null.
    return nullptr;
}

void Redactions::withhold(DomainFacts &facts, const QString &key)
{
    if (QString *value = valueOf(facts, key))
        value->clear();
    // The value is cleared above even when the list is full and the key cannot be added.
    if (!key.isEmpty() && !facts.redacted.contains(key) && facts.redacted.size() < maxItems)
        facts.redacted << key;
}

void Redactions::dropAnswered(DomainFacts &facts)
{
    facts.redacted.removeIf([&facts](const QString &key) {
        const QString *value = valueOf(facts, key);
        // Keys without a field stay listed, since no answer can be seen to fill them.
        return value && !value->isEmpty();
    });
}
