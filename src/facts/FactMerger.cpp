// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/FactMerger.h"

#include "facts/Redactions.h"

#include <algorithm>

namespace {

// Joins the facts of several answers field by field, where a value already present is never
// overwritten by a fill, so the record being filled has priority. For domains the merged record is
// filled from each accepted answer, which lets the earliest win; for networks and autonomous
// systems the new answer is filled from the merged record and then replaces it, which lets the
// latest win. Availability is ranked separately during the same pass and stored after it, before
// the list of redacted fields is tidied.
void fill(QString &value, const QString &other)
{
    if (value.isEmpty())
        value = other;
}

// A list is taken whole or not at all, so name servers or statuses of two answers are never mixed.
void fill(QStringList &value, const QStringList &other)
{
    if (value.isEmpty())
        value = other;
}

void fillDomain(DomainFacts &d, const DomainFacts &o)
{
    // Both spellings are taken together, so that they keep describing the same name.
    if (d.name.isEmpty()) {
        d.name = o.name;
        d.unicodeName = o.unicodeName;
    }
    fill(d.registrar, o.registrar);
    fill(d.registrarIanaId, o.registrarIanaId);
    fill(d.registrarUrl, o.registrarUrl);
    fill(d.abuseEmail, o.abuseEmail);
    fill(d.abusePhone, o.abusePhone);
    fill(d.created, o.created);
    fill(d.updated, o.updated);
    fill(d.expires, o.expires);
    fill(d.statuses, o.statuses);
    fill(d.nameServers, o.nameServers);
    fill(d.whoisServer, o.whoisServer);
    // Unknown plays the part of the empty value here; a definite answer stays as it is.
    if (d.dnssec == DomainFacts::Dnssec::Unknown)
        d.dnssec = o.dnssec;
    fill(d.registrantOrg, o.registrantOrg);
    fill(d.registrantCountry, o.registrantCountry);
    // Unlike the fields above, these keys are gathered from both records, without duplicates and
    // up to the shared limit.
    for (const QString &key : o.redacted) {
        if (!d.redacted.contains(key) && d.redacted.size() < Redactions::maxItems)
            d.redacted << key;
    }
}

void fillNetwork(NetworkFacts &n, const NetworkFacts &o)
{
    // Each field is filled by itself: a specific answer that lacks a country keeps its own range
    // and takes the country from the earlier answers.
    fill(n.range, o.range);
    fill(n.cidr, o.cidr);
    fill(n.name, o.name);
    fill(n.handle, o.handle);
    fill(n.organisation, o.organisation);
    fill(n.country, o.country);
    fill(n.abuseEmail, o.abuseEmail);
    fill(n.registry, o.registry);
    fill(n.allocated, o.allocated);
}

void fillAs(AsFacts &a, const AsFacts &o)
{
    fill(a.number, o.number);
    fill(a.name, o.name);
    fill(a.organisation, o.organisation);
    fill(a.country, o.country);
    fill(a.abuseEmail, o.abuseEmail);
}

// The order in which what answers say decides a name's availability.
int weight(Availability a)
{
    switch (a) {
    case Availability::Registered: return 4;
    case Availability::Reserved: return 3;
    case Availability::Available: return 2;
    case Availability::Throttled: return 1;
    // Unknown weighs 0, so it never displaces another state. With no default label, a compiler can
    // point out an enumerator missing from this switch.
    case Availability::Unknown: break;
    }
    return 0;
}

} // namespace

AnswerFacts FactMerger::merge(const QList<AnswerFacts> &answers)
{
    AnswerFacts merged;
    Availability availability = Availability::Unknown;
    const auto isTopLevel = [](const AnswerFacts &a) {
        return a.kind == AnswerFacts::Kind::Domain && !a.domain.name.isEmpty()
            && !a.domain.name.contains(QLatin1Char('.'));
    };
    // IANA's record of a top-level domain ahead of the registry's answer for
    // a name under it says nothing of that name.
    const bool nameUnderIt = std::any_of(answers.begin(), answers.end(), [](const AnswerFacts &a) {
        // With answers for "com" and "example.com" the first is skipped below. When "com" is all
        // that was asked, no name has a dot and its record is kept.
        return a.kind == AnswerFacts::Kind::Domain && a.domain.name.contains(QLatin1Char('.'));
    });
    for (const AnswerFacts &a : answers) {
        if (a.kind == AnswerFacts::Kind::None || (nameUnderIt && isTopLevel(a)))
            continue;
        // The first answer that is not skipped fixes the kind; answers of another kind are then
        // ignored, as their facts would land in a different part of the record.
        if (merged.kind == AnswerFacts::Kind::None)
            merged.kind = a.kind;
        if (a.kind != merged.kind)
            continue;
        switch (a.kind) {
        case AnswerFacts::Kind::Domain:
            // Only a heavier state replaces the present one: Available (2) followed by Registered
            // (4) ends as Registered, and a later Throttled (1) changes nothing.
            if (weight(a.domain.availability) > weight(availability))
                availability = a.domain.availability;
            // Only records give values: a "not found" from a retry holds none.
            if (a.domain.availability == Availability::Registered || merged.domain.name.isEmpty())
                fillDomain(merged.domain, a.domain);
            break;
        case AnswerFacts::Kind::Network: {
            // Works on a copy, since the answers are const. If the first answer gives a range and
            // a country and the second a range alone, the result has the second range and the
            // first country.
            NetworkFacts specific = a.network;
            fillNetwork(specific, merged.network);
            merged.network = specific;
            break;
        }
        case AnswerFacts::Kind::AutonomousSystem: {
            AsFacts specific = a.as;
            fillAs(specific, merged.as);
            merged.as = specific;
            break;
        }
        case AnswerFacts::Kind::None:
            break;
        }
    }
    // fillDomain leaves availability alone, so the ranked result has to be stored here.
    merged.domain.availability = availability;
    // Needs the finished record: a field one answer lists as redacted may have been filled from
    // another.
    Redactions::dropAnswered(merged.domain);
    return merged;
}
