// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QThread>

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
            QCOMPARE(pimplGlobalSignalProvider::provider->refCount, 1);
        }
        QVERIFY(!pimplGlobalSignalProvider::provider);
        QGlobalWhoisSignalProvider again;
        QVERIFY(pimplGlobalSignalProvider::provider);
        QCOMPARE(pimplGlobalSignalProvider::provider->refCount, 1);
    }
};

KESTOVA_TEST_MAIN(TestSignalHub)
#include "tst_signalhub.moc"
