// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/KsvSynopsisBatch.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "common/AppSettings.h"
#include "synopsis/KsvDnsLookup.h"
#include "synopsis/KsvSynopsisComposer.h"
#include "synopsis/KsvSynopsisRequest.h"
#include "synopsis/KsvSynopsisThread.h"

// Turns the asynchronous synopsis steps into one blocking run(). Preparation calls back into
// waitForDns() for e-mail domains, the worker then fills the store, and its closing event,
// received in event(), ends the wait. sections() and plainText() read the store afterwards.
KsvSynopsisBatch::KsvSynopsisBatch(QObject *parent) : QObject(parent), KsvSynopsisOwner(this) {}

bool KsvSynopsisBatch::waitForDns(const QString &domain, bool mx, KsvMailServerList &servers,
                                  QList<QHostAddress> &addresses)
{
    QEventLoop loop;
    bool answered = false;
    auto mxConnection = connect(dnsLookup, &KsvDnsLookup::mailExchangersFound, &loop,
                                [&](const KsvMailServerList &found) {
                                    servers = found;
                                    answered = true;
                                    loop.quit();
                                });
    auto aConnection = connect(dnsLookup, &KsvDnsLookup::addressesFound, &loop,
                               [&](const QList<QHostAddress> &found) {
                                   addresses = found;
                                   answered = true;
                                   loop.quit();
                               });
    // The loop is the timer's context, so a timer still pending when this returns dies with it.
    QTimer::singleShot(AppSettings::timeout(), &loop, &QEventLoop::quit);
    if (mx)
        dnsLookup->lookupMailExchangers(domain);
    else
        dnsLookup->lookupAddresses(domain);
    // A lookup may answer inside the call above; quit() would then have come before exec() and
    // been lost, leaving the loop to wait for the time-out.
    if (!answered)
        loop.exec();
    disconnect(mxConnection);
    disconnect(aConnection);
    // Drops the late lookup so that its answer can't reach a later wait.
    if (!answered)
        dnsLookup->abort();
    return true;
}

bool KsvSynopsisBatch::run(const QString &query)
{
    error.clear();
    KsvSynopsisRequest request;
    const auto prepared = KsvSynopsisRequest::prepare(
        query, [this](auto &&...lookup) { return waitForDns(lookup...); }, request);
    if (prepared == KsvSynopsisRequest::Preparation::NoMailServer)
        error = KsvSynopsisRequest::noMailServerText(query);
    if (prepared != KsvSynopsisRequest::Preparation::Ready)
        return false;

    // Both flags must be down before the request goes out, or the loop below would end on the
    // previous run's result.
    finished = done = false;
    worker->NewRequest(request);
    // Sleeps until events come, then delivers them, the worker's among them, to event().
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return finished;
}

bool KsvSynopsisBatch::event(QEvent *e)
{
    if (e->type() == KsvSynopsisThread::SynopsisFinished
        || e->type() == KsvSynopsisThread::SynopsisReset) {
        // A reset ends the wait too, but leaves finished false, so run() reports failure.
        finished = e->type() == KsvSynopsisThread::SynopsisFinished;
        done = true;
        return true;
    }
    // Swallowed: there is no display to update.
    if (e->type() == KsvSynopsisThread::SynopsisProgress)
        return true;
    return QObject::event(e);
}

KsvSynopsisSectionList KsvSynopsisBatch::sections() const
{
    // A run that was reset may have left the store half filled.
    if (!finished)
        return {};
    return KsvSynopsisComposer::sections(store, store.preferredRecord);
}

QString KsvSynopsisBatch::plainText() const
{
    const KsvSynopsisSectionList list = sections();
    return list.isEmpty() ? KsvSynopsisComposer::noDataText() : KsvSynopsisComposer::plainText(list);
}
