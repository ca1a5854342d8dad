// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/SynopsisBatch.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "common/AppSettings.h"
#include "synopsis/DnsLookup.h"
#include "synopsis/SynopsisComposer.h"
#include "synopsis/SynopsisRequest.h"
#include "synopsis/SynopsisWorker.h"

// Runs one synopsis while its caller waits. run prepares the request, with waitForDns answering
// its DNS questions from a nested event loop, then hands it to the worker and processes events
// until event() sees Finished or Reset. The flags done and finished carry that outcome back to
// run, and finished also decides whether sections reads the store.
SynopsisBatch::SynopsisBatch(QObject *parent) : QObject(parent), SynopsisOwner(this) {}

bool SynopsisBatch::waitForDns(const QString &domain, bool mx, MailServerList &servers,
                                  QList<QHostAddress> &addresses)
{
    QEventLoop loop;
    bool answered = false;
    auto mxConnection = connect(dnsLookup, &DnsLookup::mailExchangersFound, &loop,
                                [&](const MailServerList &found) {
                                    servers = found;
                                    answered = true;
                                    loop.quit();
                                });
    auto aConnection = connect(dnsLookup, &DnsLookup::addressesFound, &loop,
                               [&](const QList<QHostAddress> &found) {
                                   addresses = found;
                                   answered = true;
                                   loop.quit();
                               });
    // The loop is the timer's context object, so a timer still pending when this method returns
    // can no longer fire into it.
    QTimer::singleShot(AppSettings::timeout(), &loop, &QEventLoop::quit);
    if (mx)
        dnsLookup->lookupMailExchangers(domain);
    else
        dnsLookup->lookupAddresses(domain);
    // An answer given during the lookup call has already called quit(), which has no effect before
    // exec(); entering the loop then would wait out the whole time-out.
    if (!answered)
        loop.exec();
    // Disconnected before the abort, so that nothing it emits can still change the caller's lists.
    disconnect(mxConnection);
    disconnect(aConnection);
    if (!answered)
        dnsLookup->abort();
    return true;
}

bool SynopsisBatch::run(const QString &query)
{
    error.clear();
    SynopsisRequest request;
    const auto prepared = SynopsisRequest::prepare(
        query, [this](auto &&...lookup) { return waitForDns(lookup...); }, request);
    // Other failures leave the error text empty.
    if (prepared == SynopsisRequest::Preparation::NoMailServer)
        error = SynopsisRequest::noMailServerText(query);
    if (prepared != SynopsisRequest::Preparation::Ready)
        return false;

    finished = done = false;
    worker->newRequest(request);
    // Sleeps until events arrive instead of spinning; unrelated events may also wake it, hence the
    // loop on done.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return finished;
}

bool SynopsisBatch::event(QEvent *e)
{
    if (e->type() == SynopsisWorker::SynopsisFinished
        || e->type() == SynopsisWorker::SynopsisReset) {
        finished = e->type() == SynopsisWorker::SynopsisFinished;
        done = true;
        return true;
    }
    if (e->type() == SynopsisWorker::SynopsisProgress)
        return true;
    return QObject::event(e);
}

SynopsisSectionList SynopsisBatch::sections() const
{
    if (!finished)
        return {};
    return SynopsisComposer::sections(store, store.preferredRecord);
}

QString SynopsisBatch::plainText() const
{
    const SynopsisSectionList list = sections();
    return list.isEmpty() ? SynopsisComposer::noDataText() : SynopsisComposer::plainText(list);
}
