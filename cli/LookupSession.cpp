// SPDX-License-Identifier: GPL-3.0-or-later
#include "LookupSession.h"

#include "Console.h"
#include "ServerListChoice.h"
#include "common/ControlCharacters.h"
#include "engine/LogEventText.h"
#include "engine/ResolutionOptions.h"
#include "facts/FactsReport.h"
#include "store/CachedLookupRunner.h"
#include "synopsis/KsvSynopsisBatch.h"

LookupSession::LookupSession(const CliOptions &options, StoreConnection &store)
    : m_options(options)
    , m_store(store)
{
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
    const LookupResult result = CachedLookupRunner().run(m_store, m_config, options, *this, request);
    m_report.setResult(result);
    switch (result.status) {
    case LookupStatus::Refused:
        if (!m_options.json)
            Console::err(tr("kestova-whois: %1\n").arg(result.error));
        else
            Console::out(m_report.json(m_options.query, m_options.raw));
        return m_report.exitStatus();
    case LookupStatus::Failed:
        if (!m_options.verbose && !m_options.json)
            Console::err(tr("kestova-whois: %1\n").arg(result.error));
        break;
    case LookupStatus::Throttled:
        if (!m_options.json)
            Console::err(tr("kestova-whois: %1; try again later\n").arg(result.error));
        break;
    default: break;
    }
    if (m_options.facts && result.answerFacts)
        Console::out(FactsReport::lines(*result.answerFacts).toUtf8());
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
    if (!chunk.shown)
        return;
    m_report.addChunk(chunk.server, chunk.text, chunk.cut);
    if (!m_options.json && !m_options.raw && !m_options.facts)
        Console::out(LookupReport::chunkText(chunk.server, chunk.text, chunk.cut));
}

void LookupSession::exchange(const RawExchange &exchange)
{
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
