// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

#include "common/SignalHub.h"
#include "TestMain.h"
#include "common/SignalHubCore.h"

// Checks that SignalHub objects act as facades of one shared SignalHubCore: an event sent through
// any of them reaches the listeners of all, across threads too. The core is found through the
// static provider and counts its facades in refCount; it goes away with the last one. Several
// tests start by expecting no core, so each test has to drop its facades before it ends.
class TestSignalHub : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eventReachesEveryFacadeOnce()
    {
        SignalHub a;
        SignalHub b;
        QSignalSpy spyA(&a, &SignalHub::fallbackHostChanged);
        QSignalSpy spyB(&b, &SignalHub::fallbackHostChanged);
        QSignalSpy otherSignal(&b, &SignalHub::coloursChanged);
        a.emitFallbackHostChanged();
        QCOMPARE(spyA.count(), 1);
        QCOMPARE(spyB.count(), 1);
        QCOMPARE(otherSignal.count(), 0);
    }

    void workerThreadEventArrivesQueuedInGuiThread()
    {
        SignalHub listener1;
        SignalHub listener2;
        QList<QThread *> deliveredIn;
        // The context object lives in the main thread, so the lambda runs there and the list needs
        // no lock.
        connect(&listener1, &SignalHub::serversListChanged, this,
                [&] { deliveredIn << QThread::currentThread(); });
        connect(&listener2, &SignalHub::serversListChanged, this,
                [&] { deliveredIn << QThread::currentThread(); });

        bool emitReturned = false;
        QThread *worker = QThread::create([&] {
            listener1.emitServersListChanged(); // facades are thread-agnostic emitters
            emitReturned = true;
        });
        worker->start();
        // wait() blocks without running this thread's event loop, so the deliveries stay pending
        // until QTRY_COMPARE below. It also makes the plain bool fit to read, as the worker has
        // finished.
        QVERIFY(worker->wait(5000));
        delete worker;
        QVERIFY(emitReturned);
        QVERIFY(deliveredIn.isEmpty()); // queued: nothing ran before the event loop
        QTRY_COMPARE(deliveredIn.size(), 2);
        QCOMPARE(deliveredIn.at(0), QThread::currentThread());
        QCOMPARE(deliveredIn.at(1), QThread::currentThread());
        // Goes on handling events for a moment, so that a second delivery to either listener would
        // show as a count above 2.
        QTest::qWait(50);
        QCOMPARE(deliveredIn.size(), 2);
    }

    void sharedInstanceRecreatedAfterLastFacade()
    {
        {
            // The inner scope destroys the only facade, and the core must go with it.
            SignalHub only;
            QVERIFY(SignalHubCore::provider);
            QCOMPARE(SignalHubCore::provider->refCount.load(), 1);
        }
        QVERIFY(!SignalHubCore::provider);
        SignalHub again;
        QVERIFY(SignalHubCore::provider);
        QCOMPARE(SignalHubCore::provider->refCount.load(), 1);
    }

    // Facades made and dropped on threads of their own while windows open
    // and close theirs: the count stays right and the hub stays in the
    // application's thread.
    void facadesComeAndGoOnManyThreads()
    {
        SignalHub window;
        QSignalSpy heard(&window, &SignalHub::coloursChanged);
        // Holds the threads back until all four exist, so that their loops overlap with each other
        // and with the one in this thread.
        std::atomic<bool> go{false};
        std::vector<std::thread> batches;
        for (int t = 0; t < 4; ++t) {
            batches.emplace_back([&go] {
                while (!go.load())
                    std::this_thread::yield();
                for (int i = 0; i < 2000; ++i)
                    SignalHub configuration;
            });
        }
        go.store(true);
        // With the 4 * 2000 facades of the threads this makes 10000 comings and goings. Only
        // window outlives them, so a count other than 1 means a lost or doubled step.
        for (int i = 0; i < 2000; ++i)
            SignalHub another;
        for (std::thread &batch : batches)
            batch.join();
        QVERIFY(SignalHubCore::provider);
        QCOMPARE(SignalHubCore::provider->refCount.load(), 1);
        window.emitColoursChanged();
        // Counted without running the event loop: the signal has to arrive directly, as it does
        // when the hub lives in this thread.
        QCOMPARE(heard.count(), 1);
    }

    // A thread without a facade (a batch's) may announce a change: the
    // facades there are hear it, and without any nothing is made.
    void announcingNeedsNoFacade()
    {
        std::thread lonely([] { SignalHub::emitServersListChanged(); });
        lonely.join();
        QVERIFY(!SignalHubCore::provider);

        SignalHub window;
        QSignalSpy heard(&window, &SignalHub::serversListChanged);
        std::thread batch([] { SignalHub::emitServersListChanged(); });
        batch.join();
        // Sent from another thread, the signal is queued and needs the event loop, hence the
        // waiting form.
        QTRY_COMPARE(heard.count(), 1);
        // Announcing must not leave a reference behind; window is still the only facade.
        QCOMPARE(SignalHubCore::provider->refCount.load(), 1);
    }

    void hubMadeOnAPassingThreadBelongsToTheApplication()
    {
        QVERIFY(!SignalHubCore::provider);
        std::unique_ptr<SignalHub> held;
        // The first facade, and with it the core, is made on a thread that has ended before the
        // checks below.
        std::thread batch([&held] { held = std::make_unique<SignalHub>(); });
        batch.join();
        QVERIFY(SignalHubCore::provider);
        // Had the core stayed with the finished thread, no event loop would be left to deliver its
        // queued events.
        QCOMPARE(SignalHubCore::provider->thread(), QThread::currentThread());
        SignalHub window;
        QSignalSpy heard(&window, &SignalHub::fallbackHostChanged);
        window.emitFallbackHostChanged();
        QCOMPARE(heard.count(), 1);
        // Drops the facade that brought the core into being while window still holds a reference
        // to it.
        held.reset();
    }
};

KESTOVA_TEST_MAIN(TestSignalHub)
#include "tst_signalhub.moc"
