#include "synopsis/KsvSynopsisBatch.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "common/AppSettings.h"
#include "synopsis/KsvQtDnsLookup.h"
#include "synopsis/KsvSynopsisComposer.h"
#include "synopsis/KsvSynopsisRequest.h"
#include "synopsis/KsvSynopsisThread.h"

KsvSynopsisBatch::KsvSynopsisBatch(QObject *parent)
    : QObject(parent), worker(new KsvSynopsisThread(this, &store, this)),
      dns(new KsvQtDnsLookup(this))
{
    worker->start(QThread::InheritPriority);
}

KsvSynopsisBatch::~KsvSynopsisBatch()
{
    // The worker writes the store, so it goes before the store does.
    delete worker;
}

void KsvSynopsisBatch::setDnsLookup(KsvDnsLookup *lookup)
{
    delete dns;
    dns = lookup;
    dns->setParent(this);
}

void KsvSynopsisBatch::setResolver(std::shared_ptr<KsvHostResolver> resolver)
{
    worker->setResolver(std::move(resolver));
}

void KsvSynopsisBatch::setTimeoutOverride(int milliseconds)
{
    worker->setTimeoutOverride(milliseconds);
}

bool KsvSynopsisBatch::waitForDns(const QString &domain, bool mx, KsvMailServerList &servers,
                                  QList<QHostAddress> &addresses)
{
    QEventLoop loop;
    bool answered = false;
    auto mxConnection = connect(dns, &KsvDnsLookup::mailExchangersFound, &loop,
                                [&](const KsvMailServerList &found) {
                                    servers = found;
                                    answered = true;
                                    loop.quit();
                                });
    auto aConnection = connect(dns, &KsvDnsLookup::addressesFound, &loop,
                               [&](const QList<QHostAddress> &found) {
                                   addresses = found;
                                   answered = true;
                                   loop.quit();
                               });
    QTimer::singleShot(AppSettings::timeout(), &loop, &QEventLoop::quit);
    if (mx)
        dns->lookupMailExchangers(domain);
    else
        dns->lookupAddresses(domain);
    if (!answered)
        loop.exec();
    disconnect(mxConnection);
    disconnect(aConnection);
    if (!answered)
        dns->abort();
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

    finished = done = false;
    worker->NewRequest(request);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return finished;
}

bool KsvSynopsisBatch::event(QEvent *e)
{
    if (e->type() == KsvSynopsisThread::SynopsisFinished
        || e->type() == KsvSynopsisThread::SynopsisReset) {
        finished = e->type() == KsvSynopsisThread::SynopsisFinished;
        done = true;
        return true;
    }
    if (e->type() == KsvSynopsisThread::SynopsisProgress)
        return true;
    return QObject::event(e);
}

KsvSynopsisSectionList KsvSynopsisBatch::sections() const
{
    if (!finished)
        return {};
    return KsvSynopsisComposer::sections(store, store.preferredRecord);
}

QString KsvSynopsisBatch::plainText() const
{
    const KsvSynopsisSectionList list = sections();
    return list.isEmpty() ? KsvSynopsisComposer::noDataText() : KsvSynopsisComposer::plainText(list);
}
