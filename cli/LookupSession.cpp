#include "LookupSession.h"

#include "Console.h"
#include "LogPlainText.h"
#include "ServerListChoice.h"
#include "config/orvalisConfig.h"
#include "synopsis/KsvSynopsisBatch.h"

LookupSession::LookupSession(const CliOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_separators(whoisThread::separatorFragments())
{
    connect(&m_worker, &whoisThread::message, this, &LookupSession::onMessage);
    connect(&m_worker, &whoisThread::answerChunk, this, &LookupSession::onAnswer);
    connect(&m_worker, &whoisThread::rawChunk, this, &LookupSession::onRaw);
    connect(&m_worker, &whoisThread::error, this, &LookupSession::onError);
    connect(&m_worker, &whoisThread::finished, this, &LookupSession::onFinished);
}

bool LookupSession::prepare(QString *error)
{
    // The worker thread has not started yet: its configuration is ours to set.
    if (!m_options.configFile.isEmpty()
        && !ServerListChoice::load(m_worker.workerConfiguration(), m_options.configFile, error))
        return false;
    if (m_options.timeoutMs > 0)
        m_worker.setTimeoutOverride(m_options.timeoutMs);
    // As in the window: an exclusive fallback server takes every request
    // that names no server.
    if (m_options.serverHost.isEmpty() && orvalisConfig::isFallbackExcusive()) {
        if (const whoisServerConfig *fallback = m_worker.workerConfiguration().getSuperServer()) {
            m_options.serverHost = fallback->name;
            m_options.serverPort = quint16(fallback->port);
        }
    }
    return true;
}

void LookupSession::start()
{
    if (m_options.serverHost.isEmpty())
        m_worker.whoisQuery(QString(), 0, m_options.query);
    else
        m_worker.whoisQuery(m_options.serverHost, m_options.serverPort, m_options.query);
}

void LookupSession::onMessage(const QString &html)
{
    if (m_separators.contains(html))
        return;
    const QString line = LogPlainText::fromHtml(html);
    m_report.addLogLine(line);
    if (m_options.verbose)
        Console::err(line + QLatin1Char('\n'));
}

void LookupSession::onAnswer(const QString &server, const QStringList &lines)
{
    m_report.addChunk(server, lines);
    if (!m_options.json && !m_options.raw)
        Console::out(LookupReport::chunkText(server, lines));
}

void LookupSession::onRaw(const QString &raw)
{
    m_report.addRaw(raw);
    if (!m_options.json && m_options.raw)
        Console::out(LookupReport::rawText(raw));
}

void LookupSession::onError(int code, const QString &text)
{
    m_report.setFailure(code, text);
    if (!m_options.verbose && !m_options.json)
        Console::err(tr("kestova-whois: %1\n").arg(text));
}

void LookupSession::onFinished()
{
    if (m_options.synopsis) {
        const QString synopsis = synopsisText();
        m_report.setSynopsis(synopsis);
        if (!m_options.json)
            Console::out(synopsis.toUtf8());
    }
    if (m_options.json)
        Console::out(m_report.json(m_options.query, m_options.raw));
    Q_EMIT done(m_report.exitStatus());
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
