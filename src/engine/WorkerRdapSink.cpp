/*
 * Turns the callbacks of an RDAP lookup into the worker's signals, emitted on the calling thread,
 * and holds only a reference, so the worker must outlive the sink.
 */
#include "engine/WorkerRdapSink.h"

#include "config/whoisServerConfig.h"
#include "engine/whoisThread.h"

void WorkerRdapSink::requestStarted(const QString &host, int port, const QString &query)
{
    m_worker.requestMessage(whoisServerConfig::Rdap, host, port, query);
}

void WorkerRdapSink::line(const QString &html)
{
    m_worker.emitLine(html);
}

void WorkerRdapSink::marked(Kind kind, const QString &lineTemplate, const QString &text)
{
    // Whatever is neither Information nor Warning goes out as an error, including a kind added
    // later.
    const whoisThread::MessageKind mapped = kind == Information ? whoisThread::MessageKind::Information
        : kind == Warning                                       ? whoisThread::MessageKind::Warning
                                                                : whoisThread::MessageKind::Error;
    m_worker.emitMarked(mapped, lineTemplate, text);
}

void WorkerRdapSink::raw(const QString &text)
{
    // emitRaw() joins the list with line feeds again, so "a\nb" is split in two and leaves as one
    // unchanged chunk.
    m_worker.emitRaw(text.split(QLatin1Char('\n')));
}

void WorkerRdapSink::answer(const QString &server, const QStringList &lines)
{
    m_worker.emitAnswer(server, lines);
}

bool WorkerRdapSink::cancelled() const
{
    // An atomic read, so polling takes no lock; once set, the flag stays set.
    return m_worker.quitRequested();
}
