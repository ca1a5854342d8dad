// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/FactCollector.h"

#include <QHostAddress>
#include <QRegularExpression>

#include "common/ControlCharacters.h"
#include "engine/RdapRenderer.h"
#include "facts/FactMerger.h"
#include "facts/FactValues.h"
#include "facts/RdapFactReader.h"
#include "facts/WhoisFactReader.h"

namespace {

// The answers of one resolution are few; a sink fed without end keeps this many.
constexpr int maxAnswers = 64;

// Whether the query names a domain: availability means nothing for an address,
// an AS number or a handle.
bool namesDomain(const QString &query)
{
    static const QRegularExpression name(QStringLiteral("^[^\\s.:/@]+(?:\\.[^\\s.:/@]+)+\\.?$"));
    return name.match(query.trimmed()).hasMatch() && QHostAddress(query.trimmed()).isNull();
}

// Every value as one clean line: a server may put NUL, escape sequences or
// line breaks in any of them, and each front end shows or exports them.
void cleanValues(AnswerFacts &facts)
{
    const auto clean = [](QString &value) { value = ControlCharacters::removedFromValue(value); };
    DomainFacts &d = facts.domain;
    for (QString *value : {&d.name, &d.unicodeName, &d.registrar, &d.registrarIanaId, &d.registrarUrl,
                           &d.abuseEmail, &d.abusePhone, &d.created, &d.updated, &d.expires,
                           &d.registrantOrg, &d.registrantCountry})
        clean(*value);
    for (QStringList *list : {&d.statuses, &d.nameServers}) {
        for (QString &value : *list)
            clean(value);
    }
    NetworkFacts &n = facts.network;
    for (QString *value : {&n.range, &n.cidr, &n.name, &n.handle, &n.organisation, &n.country, &n.abuseEmail,
                           &n.registry, &n.allocated})
        clean(*value);
    AsFacts &as = facts.as;
    for (QString *value : {&as.number, &as.name, &as.organisation, &as.country, &as.abuseEmail})
        clean(*value);
}

} // namespace

FactCollector::FactCollector(const FactLabels &labels) : m_labels(labels)
{
}

void FactCollector::addExchange(const RawExchange &exchange)
{
    QJsonObject document;
    if (RdapRenderer::isRdapDocument(exchange.text, &document))
        m_rdapByServer.insert(exchange.server, document);
}

void FactCollector::addChunk(const AnswerChunk &chunk)
{
    if (m_answers.size() >= maxAnswers)
        return;
    m_unencrypted = m_unencrypted || chunk.unencrypted;
    const auto rdap = m_rdapByServer.constFind(chunk.server);
    if (rdap == m_rdapByServer.constEnd()) {
        AnswerFacts facts = WhoisFactReader::read(chunk.text, chunk.server, m_labels);
        // The list's no-match patterns judged the answer: a text the facts
        // table does not know still leaves the name available.
        const bool unknown = facts.kind == AnswerFacts::Kind::None
            || (facts.kind == AnswerFacts::Kind::Domain && facts.domain.availability == Availability::Unknown);
        if (chunk.verdict == AnswerVerdict::NoMatch && unknown) {
            facts.kind = AnswerFacts::Kind::Domain;
            facts.domain.availability = Availability::Available;
        }
        m_answers << facts;
        return;
    }
    const QJsonObject document = *rdap;
    m_rdapByServer.erase(rdap);
    AnswerFacts facts = RdapFactReader::read(document, chunk.server, m_labels);
    // An RDAP "not found" (404) carries no text: the verdict is all there is.
    if (facts.kind == AnswerFacts::Kind::None && chunk.verdict == AnswerVerdict::NoMatch
        && chunk.text.isEmpty()) {
        facts.kind = AnswerFacts::Kind::Domain;
        facts.domain.availability = Availability::Available;
    }
    m_answers << facts;
}

AnswerFacts FactCollector::facts() const
{
    AnswerFacts facts = FactMerger::merge(m_answers);
    cleanValues(facts);
    facts.unencrypted = m_unencrypted;
    // A top-level domain's record alone, for a name under it: the registry
    // did not answer, and the record says nothing of the name.
    const QString &name = facts.domain.name;
    QString query = m_query;
    if (query.endsWith(QLatin1Char('.')))
        query.chop(1);
    if (facts.kind == AnswerFacts::Kind::Domain && !name.isEmpty() && !name.contains(QLatin1Char('.'))
        && !query.isEmpty() && query.compare(name, Qt::CaseInsensitive) != 0) {
        AnswerFacts none;
        none.unencrypted = m_unencrypted;
        return none;
    }
    if (facts.kind != AnswerFacts::Kind::Domain || !facts.domain.name.isEmpty() || m_query.isEmpty())
        return facts;
    if (namesDomain(m_query)) {
        FactValues::domainNames(m_query, &facts.domain.name, &facts.domain.unicodeName);
    } else {
        facts = AnswerFacts(); // a "not found" for an address or a handle says nothing of a domain
        facts.unencrypted = m_unencrypted;
    }
    return facts;
}
