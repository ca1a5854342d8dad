// SPDX-License-Identifier: GPL-3.0-or-later
#include "LookupSession.h"

#include <unistd.h>

#include "Console.h"
#include "ServerListChoice.h"
#include "common/ControlCharacters.h"
#include "config/CurrentServerList.h"
#include "config/ServerListSource.h"
#include "engine/LogEventText.h"
#include "engine/ResolutionOptions.h"
#include "facts/FactsReport.h"
#include "store/Lookup.h"
#include "synopsis/SynopsisBatch.h"

LookupSession::LookupSession(const CliOptions &options, StoreConnection &store)
    : m_options(options)
    , m_store(store)
{
}

bool LookupSession::prepare(QString *error)
{
    if (!m_options.serverHost.isEmpty() && m_options.configFile.isEmpty())
        return true;
    // A query to a named server reads only its part of the list.
    m_list = m_options.serverHost.isEmpty() ? ServerListChoice::prepare(m_options, error)
                                            : ServerListChoice::forServer(m_options, error);
    return m_list != nullptr;
}

int LookupSession::run()
{
    const quint16 port = m_options.serverHost.isEmpty() ? 0 : m_options.serverPort;
    const LookupRequest request{m_options.query, m_options.serverHost, port,
                                m_options.refresh ? LookupRequest::Source::Network
                                                  : LookupRequest::Source::CacheOrNetwork};
    // A named server is asked and nothing else: there is no fallback to choose.
    ResolutionOptions options = m_options.serverHost.isEmpty()
        ? ResolutionOptions::fromSettings(*m_list, m_options.timeoutMs)
        : ResolutionOptions::fromSettings(m_options.timeoutMs);
    if (m_options.protocol)
        options.protocol = *m_options.protocol;
    // The user's list cannot fail to load, at worst it is empty.
    const QString host = m_options.serverHost;
    ServerListSource list = m_list ? ServerListSource::of(m_list) : ServerListSource::readWhenNeeded([host] {
        return CurrentServerList::forServer(host);
    });
    const LookupResult result =
        Lookup(&m_store, Lookup::Options::fromSettings(true)).run(request, list, options, this);
    m_report.setResult(result);
    if (result.status == LookupStatus::Refused) {
        if (!m_options.json)
            //: Standard error; %1 why the lookup could not run. Keep "kestova-whois: " and the line feed.
            Console::err(tr("kestova-whois: %1\n").arg(result.error));
        else
            Console::out(m_report.json(m_options.query, m_options.raw));
        return m_report.exitStatus();
    }
    reportVerdict(result);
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

void LookupSession::reportVerdict(const LookupResult &result)
{
    if (m_options.json)
        return;
    const bool plainAnswers = !m_options.raw && !m_options.facts;
    const QString query = ControlCharacters::shown(m_options.query);
    switch (result.status) {
    case LookupStatus::Failed:
        if (!m_options.verbose)
            Console::err(tr("kestova-whois: %1\n").arg(result.failureText()));
        break;
    case LookupStatus::Throttled:
        //: Standard error; %1 the server's refusal (a rate limit), in its words or ours.
        Console::err(tr("kestova-whois: %1; try again later\n").arg(result.error));
        break;
    case LookupStatus::NoService:
        //: Standard error; %1 the query as typed. -s is the option, not translated.
        Console::err(tr("kestova-whois: %1: no server answers for this query; name one with -s\n").arg(query));
        break;
    case LookupStatus::Available:
    case LookupStatus::Reserved:
        // The registry's own words, as any WHOIS client shows them.
        if (plainAnswers && !m_shownAny) {
            for (const AnswerChunk &chunk : std::as_const(m_passedOver))
                Console::out(LookupReport::chunkText(chunk.server, chunk.text, chunk.cut));
        }
        // A person at a terminal is told the verdict; a script has the exit status.
        if (isatty(STDOUT_FILENO) == 1) {
            Console::err(result.status == LookupStatus::Available
                             //: Standard error; %1 the query as typed.
                             ? tr("kestova-whois: %1: available: the registry holds no such name\n").arg(query)
                             : tr("kestova-whois: %1: reserved: the registry withholds the name\n").arg(query));
        }
        break;
    default: break;
    }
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
    if (!chunk.shown) {
        if (chunk.verdict == AnswerVerdict::NoMatch && !chunk.text.trimmed().isEmpty() && m_passedOver.size() < 16)
            m_passedOver << chunk;
        return;
    }
    m_shownAny = true;
    m_report.addChunk(chunk.server, chunk.text, chunk.cut);
    if (!m_options.json && !m_options.raw && !m_options.facts)
        Console::out(LookupReport::chunkText(chunk.server, chunk.text, chunk.cut));
}

void LookupSession::exchange(const RawExchange &exchange)
{
    m_report.addRaw(exchange.text);
    if (!m_options.json && m_options.raw)
        Console::out(LookupReport::rawBytes(exchange));
}

QString LookupSession::synopsisText() const
{
    SynopsisBatch batch;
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
