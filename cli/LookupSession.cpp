// SPDX-License-Identifier: GPL-3.0-or-later
#include "LookupSession.h"

#include "Console.h"
#include "ServerListChoice.h"
#include "common/ControlCharacters.h"
#include "engine/LogEventText.h"
#include "engine/ResolutionOptions.h"
#include "facts/FactLabels.h"
#include "facts/FactsReport.h"
#include "store/CachedLookupRunner.h"
#include "synopsis/KsvSynopsisBatch.h"

LookupSession::LookupSession(const CliOptions &options)
    : m_options(options)
    , m_facts(FactLabels::shipped())
{
    m_facts.setQuery(options.query);
}

bool LookupSession::prepare(QString *error)
{
    return ServerListChoice::prepare(m_config, m_options, error);
}

int LookupSession::run()
{
    ResolutionOptions options = ResolutionOptions::fromSettings(m_config, m_options.timeoutMs);
    if (m_options.protocol)
        options.protocol = *m_options.protocol;
    const quint16 port = m_options.serverHost.isEmpty() ? 0 : m_options.serverPort;
    const LookupRequest request{m_options.query, m_options.serverHost, port,
                                m_options.refresh ? LookupRequest::Source::Network
                                                  : LookupRequest::Source::CacheOrNetwork};
    const ResolutionOutcome outcome = CachedLookupRunner().run(m_config, options, *this, request);
    if (outcome.kind == ResolutionOutcome::Kind::Refused) {
        m_report.setRefused(outcome.errorText);
        if (!m_options.json)
            Console::err(tr("kestova-whois: %1\n").arg(outcome.errorText));
        if (m_options.json)
            Console::out(m_report.json(m_options.query, m_options.raw));
        return m_report.exitStatus();
    }
    if (outcome.failed()) {
        m_report.setFailure(outcome.errorCode, outcome.errorText);
        if (!m_options.verbose && !m_options.json)
            Console::err(tr("kestova-whois: %1\n").arg(outcome.errorText));
    }
    const AnswerFacts facts = m_facts.facts();
    m_report.setFacts(FactsReport::json(facts), facts.domain.availability);
    if (m_options.facts)
        Console::out(FactsReport::lines(facts).toUtf8());
    if (m_options.synopsis) {
        const QString synopsis = ControlCharacters::shown(synopsisText());
        m_report.setSynopsis(synopsis);
        if (!m_options.json)
            Console::out(synopsis.toUtf8());
    }
    if (m_options.json)
        Console::out(m_report.json(m_options.query, m_options.raw));
    return m_report.exitStatus();
}

void LookupSession::log(const LogEvent &event)
{
    // Log lines quote what servers sent, and go to a terminal too.
    const QString line = ControlCharacters::shown(LogEventText::plain(event));
    m_report.addLogLine(line);
    if (m_options.verbose)
        Console::err(line + QLatin1Char('\n'));
}

void LookupSession::chunk(const AnswerChunk &chunk)
{
    // Facts come from every answer, shown or passed over.
    m_facts.addChunk(chunk);
    if (!chunk.shown)
        return;
    m_report.addChunk(chunk.server, chunk.text,
                      chunk.verdict == AnswerVerdict::NoMatch || chunk.verdict == AnswerVerdict::Empty, chunk.cut);
    if (!m_options.json && !m_options.raw && !m_options.facts)
        Console::out(LookupReport::chunkText(chunk.server, chunk.text, chunk.cut));
}

void LookupSession::exchange(const RawExchange &exchange)
{
    m_facts.addExchange(exchange);
    m_report.addRaw(exchange.text);
    if (!m_options.json && m_options.raw)
        Console::out(LookupReport::rawText(exchange.text));
}

QString LookupSession::synopsisText() const
{
    KsvSynopsisBatch batch;
    if (m_options.timeoutMs > 0)
        batch.setTimeoutOverride(m_options.timeoutMs);
    QString text;
    if (!batch.run(m_options.query))
        text = batch.errorText() + QLatin1Char('\n');
    text += batch.plainText();
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text;
}
