// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/SynopsisWorker.h"

#include <QCoreApplication>

#include <chrono>

#include "common/AppSettings.h"
#include "synopsis/InterruptibleResolver.h"
#include "synopsis/SynopsisBuilder.h"
#include "synopsis/SynopsisEvent.h"
#include "synopsis/SynopsisResults.h"
#include "synopsis/SystemResolver.h"
#include "net/UserAgent.h"

SynopsisWorker::SynopsisWorker(QObject *receiver, SynopsisResults *store, QObject *parent)
    : QThread(parent), owner(receiver), store(store)
{
}

SynopsisWorker::~SynopsisWorker()
{
    // Quit replaces a pending run, so none can start once the stop is set.
    {
        std::lock_guard lock(commandMutex);
        command = Quit;
        commandCondition.notify_all();
    }
    // Every wait of a run gives up within a slice once it sees the stop, the
    // system resolver's included (see InterruptibleResolver).
    stopRequested = true;
    wait();
}

QString SynopsisWorker::applicationId()
{
    return UserAgent::text(true);
}

void SynopsisWorker::setResolver(std::shared_ptr<HostResolver> resolver)
{
    nextResolver = std::move(resolver);
}

void SynopsisWorker::setTimeoutOverride(int milliseconds)
{
    nextTimeoutOverride = milliseconds;
}

void SynopsisWorker::newRequest(const SynopsisRequest &newRequest)
{
    {
        std::lock_guard lock(commandMutex);
        command = None;
    }
    if (!waitForWorkEnd(0)) {
        stopRequested = true;
        // A stopped run ends within a wait slice; should it not, the new run
        // is refused in words rather than the window frozen.
        if (!waitForWorkEnd(stopWaitMs)) {
            QCoreApplication::postEvent(
                owner, new SynopsisEvent(SynopsisReset, tr("The previous synopsis is still stopping; "
                                                              "trace again to generate one.")));
            return;
        }
    }
    // A completion of the old run still queued would compose a page from the
    // store the new run is about to fill.
    QCoreApplication::removePostedEvents(owner, SynopsisFinished);

    request = newRequest;
    // A stop reaches the run even inside the system resolver.
    resolver = std::make_shared<InterruptibleResolver>(
        nextResolver ? nextResolver : std::make_shared<SystemResolver>(), stopRequested);
    timeoutOverride = nextTimeoutOverride;
    store->clearResults();
    doWork();
}

void SynopsisWorker::doWork()
{
    std::lock_guard lock(commandMutex);
    command = Work;
    commandCondition.notify_all();
}

bool SynopsisWorker::waitForWorkEnd(unsigned long time)
{
    std::unique_lock lock(workMutex);
    // The predicate form also outlasts spurious wake-ups.
    if (time == ULONG_MAX)
        workDone.wait(lock, [this] { return !working; });
    else
        workDone.wait_for(lock, std::chrono::milliseconds(time), [this] { return !working; });
    return !working;
}

bool SynopsisWorker::stopRun()
{
    // Under both locks a run is either taken and working, so the flag set
    // here is seen by it, or not taken yet, and dropped here.
    std::scoped_lock lock(commandMutex, workMutex);
    if (command == Work)
        command = None;
    if (!working)
        return false;
    stopRequested = true;
    return true;
}

bool SynopsisWorker::isIdle() const
{
    std::scoped_lock lock(commandMutex, workMutex);
    return command == None && !working;
}

void SynopsisWorker::run()
{
    for (;;) {
        int taken;
        {
            std::unique_lock lock(commandMutex);
            commandCondition.wait(lock, [this] { return command != None; });
            taken = command;
            command = None;
            if (taken == Work) {
                // Cleared here, under the lock, rather than once the run is under
                // way: a stop requested as soon as `working` shows must not be lost.
                stopRequested = false;
                std::lock_guard workLock(workMutex);
                working = true;
            }
        }
        if (taken == Work) {
            SynopsisBuilder(request, *store, *resolver, timeout(), applicationId(), stopRequested,
                            [this](const QString &text, SynopsisBuilder::Report kind) {
                                postMessage(text, kind == SynopsisBuilder::Report::Progress ? SynopsisProgress
                                                  : kind == SynopsisBuilder::Report::Finished ? SynopsisFinished
                                                                                              : SynopsisReset);
                            })
                .build();
        }
        {
            std::lock_guard lock(workMutex);
            working = false;
            workDone.notify_all();
        }
        if (taken == Quit)
            return;
    }
}

void SynopsisWorker::postMessage(const QString &text, QEvent::Type type)
{
    if (type != SynopsisFinished)
        store->setProgressText(text);
    QCoreApplication::postEvent(owner, new SynopsisEvent(type, text));
}

int SynopsisWorker::timeout() const
{
    return timeoutOverride >= 0 ? timeoutOverride : AppSettings::timeout();
}
