#pragma once

#include "engine/RdapLookup.h"

class whoisThread;

// Lets an RDAP lookup report through a query worker: its request line, log
// lines, raw chunks and answer chunks, and the worker's quit flag.
class WorkerRdapSink : public RdapSink
{
public:
    explicit WorkerRdapSink(whoisThread &worker) : m_worker(worker) {}

    void requestStarted(const QString &host, int port, const QString &query) override;
    void line(const QString &html) override;
    void marked(Kind kind, const QString &lineTemplate, const QString &text) override;
    void raw(const QString &text) override;
    void answer(const QString &server, const QStringList &lines) override;
    bool cancelled() const override;

private:
    whoisThread &m_worker;
};
