// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

#include "common/QGlobalWhoisSignalProvider.h"
#include "TestMain.h"
#include "common/pimplGlobalSignalProvider.h"

class TestSignalHub : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eventReachesEveryFacadeOnce()
    {
        QGlobalWhoisSignalProvider a;
        QGlobalWhoisSignalProvider b;
        QSignalSpy spyA(&a, &QGlobalWhoisSignalProvider::fallbackHostChanged);
        QSignalSpy spyB(&b, &QGlobalWhoisSignalProvider::fallbackHostChanged);
        QSignalSpy otherSignal(&b, &QGlobalWhoisSignalProvider::colorsWasChanged);
        a.emitFallbackHostChanged();
        QCOMPARE(spyA.count(), 1);
        QCOMPARE(spyB.count(), 1);
        QCOMPARE(otherSignal.count(), 0);
    }

    void workerThreadEventArrivesQueuedInGuiThread()
    {
        QGlobalWhoisSignalProvider listener1;
        QGlobalWhoisSignalProvider listener2;
        QList<QThread *> deliveredIn;
        connect(&listener1, &QGlobalWhoisSignalProvider::serversListChanged, this,
                [&] { deliveredIn << QThread::currentThread(); });
        connect(&listener2, &QGlobalWhoisSignalProvider::serversListChanged, this,
                [&] { deliveredIn << QThread::currentThread(); });

        bool emitReturned = false;
        QThread *worker = QThread::create([&] {
            listener1.emitServersListChanged(); // facades are thread-agnostic emitters
            emitReturned = true;
        });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        QVERIFY(emitReturned);
        QVERIFY(deliveredIn.isEmpty()); // queued: nothing ran before the event loop
        QTRY_COMPARE(deliveredIn.size(), 2);
        QCOMPARE(deliveredIn.at(0), QThread::currentThread());
        QCOMPARE(deliveredIn.at(1), QThread::currentThread());
        QTest::qWait(50);
        QCOMPARE(deliveredIn.size(), 2);
    }

    void sharedInstanceRecreatedAfterLastFacade()
    {
        {
            QGlobalWhoisSignalProvider only;
            QVERIFY(pimplGlobalSignalProvider::provider);
            QCOMPARE(pimplGlobalSignalProvider::provider->refCount.load(), 1);
        }
        QVERIFY(!pimplGlobalSignalProvider::provider);
        QGlobalWhoisSignalProvider again;
        QVERIFY(pimplGlobalSignalProvider::provider);
        QCOMPARE(pimplGlobalSignalProvider::provider->refCount.load(), 1);
    }

    // Facades made and dropped on threads of their own while windows open
    // and close theirs: the count stays right and the hub stays in the
    // application's thread.
    void facadesComeAndGoOnManyThreads()
    {
        QGlobalWhoisSignalProvider window;
        QSignalSpy heard(&window, &QGlobalWhoisSignalProvider::colorsWasChanged);
        std::atomic<bool> go{false};
        std::vector<std::thread> batches;
        for (int t = 0; t < 4; ++t) {
            batches.emplace_back([&go] {
                while (!go.load())
                    std::this_thread::yield();
                for (int i = 0; i < 2000; ++i)
                    QGlobalWhoisSignalProvider configuration;
            });
        }
        go.store(true);
        for (int i = 0; i < 2000; ++i)
            QGlobalWhoisSignalProvider another;
        for (std::thread &batch : batches)
            batch.join();
        QVERIFY(pimplGlobalSignalProvider::provider);
        QCOMPARE(pimplGlobalSignalProvider::provider->refCount.load(), 1);
        window.emitColorsWasChanged();
        QCOMPARE(heard.count(), 1);
    }

    // A thread without a facade (a batch's) may announce a change: the
    // facades there are hear it, and without any nothing is made.
    void announcingNeedsNoFacade()
    {
        std::thread lonely([] { QGlobalWhoisSignalProvider::emitServersListChanged(); });
        lonely.join();
        QVERIFY(!pimplGlobalSignalProvider::provider);

        QGlobalWhoisSignalProvider window;
        QSignalSpy heard(&window, &QGlobalWhoisSignalProvider::serversListChanged);
        std::thread batch([] { QGlobalWhoisSignalProvider::emitServersListChanged(); });
        batch.join();
        QTRY_COMPARE(heard.count(), 1);
        QCOMPARE(pimplGlobalSignalProvider::provider->refCount.load(), 1);
    }

    void hubMadeOnAPassingThreadBelongsToTheApplication()
    {
        QVERIFY(!pimplGlobalSignalProvider::provider);
        std::unique_ptr<QGlobalWhoisSignalProvider> held;
        std::thread batch([&held] { held = std::make_unique<QGlobalWhoisSignalProvider>(); });
        batch.join();
        QVERIFY(pimplGlobalSignalProvider::provider);
        QCOMPARE(pimplGlobalSignalProvider::provider->thread(), QThread::currentThread());
        QGlobalWhoisSignalProvider window;
        QSignalSpy heard(&window, &QGlobalWhoisSignalProvider::fallbackHostChanged);
        window.emitFallbackHostChanged();
        QCOMPARE(heard.count(), 1);
        held.reset();
    }
};

KESTOVA_TEST_MAIN(TestSignalHub)
#include "tst_signalhub.moc"
