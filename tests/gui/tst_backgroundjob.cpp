// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' background job: however a run ends (a stop, the window
// closing, the program quitting), everything the work posted reaches the
// window in order, the end comes once and last, and nothing comes after a
// close. A work that ignores the stop does not hold the window up.

#include <QApplication>
#include <QWidget>
#include <QElapsedTimer>
#include <QObject>
#include <QRegularExpression>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "TestMain.h"
#include "gui/BackgroundJob.h"

namespace {

// A flag one thread raises and another waits for, for a bounded time.
class Gate
{
public:
    void open()
    {
        std::lock_guard lock(m_lock);
        m_open = true;
        m_changed.notify_all();
    }
    bool wait(int ms)
    {
        std::unique_lock lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_open; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_open = false;
};

// What the window side of a job heard, in order: results, then "end".
struct Heard
{
    QList<int> results;
    QStringList calls;
    BackgroundJob<int>::Handlers handlers()
    {
        return {[this](QList<int> batch) {
                    results += batch;
                    calls << QStringLiteral("drained");
                },
                [this] { calls << QStringLiteral("end"); }};
    }
    int ends() const { return int(calls.count(QStringLiteral("end"))); }
};

enum class Ending { Stop, Close, WindowClose, Quit };

} // namespace

class TestBackgroundJob : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everythingPostedArrivesBeforeTheEnd_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<int>("drainMs");
        QTest::newRow("stop mid-run") << Ending::Stop << 0;
        QTest::newRow("stop mid-run, drained on a timer") << Ending::Stop << 30;
        QTest::newRow("close while results are pending") << Ending::Close << 0;
        QTest::newRow("close while results wait for the timer") << Ending::Close << 60000;
        QTest::newRow("the window closes while results are pending") << Ending::WindowClose << 0;
        QTest::newRow("quit while results are pending") << Ending::Quit << 0;
    }
    void everythingPostedArrivesBeforeTheEnd()
    {
        QFETCH(Ending, ending);
        QFETCH(int, drainMs);
        QWidget window;
        Heard heard;
        BackgroundJob<int> job(&window, heard.handlers(), drainMs);
        auto posted = std::make_shared<Gate>();
        auto stopped = std::make_shared<Gate>();
        QVERIFY(job.start([posted, stopped](BackgroundJob<int>::Run &run) {
            for (int i = 1; i <= 3; ++i)
                run.post(i);
            run.setStopper([stopped] { stopped->open(); });
            posted->open();
            // Waits as a runner does, until its stop comes.
            stopped->wait(20000);
            run.setStopper(nullptr);
            // Gathered while stopping: kept too.
            run.post(4);
        }));
        QVERIFY(job.isRunning());
        QVERIFY(posted->wait(5000));
        // A second run does not start beside the first.
        QVERIFY(!job.start([](BackgroundJob<int>::Run &) {}));

        switch (ending) {
        case Ending::Stop:
            job.stop();
            QTRY_COMPARE_WITH_TIMEOUT(heard.ends(), 1, 5000);
            break;
        case Ending::Close:
            job.close();
            break;
        case Ending::WindowClose:
            window.close();
            break;
        case Ending::Quit:
            QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
            break;
        }
        // A close or quit hands everything over before it returns.
        QCOMPARE(heard.ends(), 1);
        QCOMPARE(heard.results, QList<int>({1, 2, 3, 4}));
        QCOMPARE(heard.calls.last(), QStringLiteral("end"));
        QVERIFY(!job.isRunning());

        // Nothing comes late: no second end, no result twice.
        QTest::qWait(100);
        QCOMPARE(heard.ends(), 1);
        QCOMPARE(heard.results.size(), 4);
        // A stopped job runs again; a closed one never.
        const bool again = job.start([](BackgroundJob<int>::Run &run) { run.post(5); });
        QCOMPARE(again, ending == Ending::Stop);
        if (again) {
            QTRY_COMPARE_WITH_TIMEOUT(heard.ends(), 2, 5000);
            QCOMPARE(heard.results.last(), 5);
        }
    }

    // A stop that comes before the work names its stopper still reaches it.
    void aStopBeforeTheStopperIsSetReachesIt()
    {
        QObject window;
        Heard heard;
        BackgroundJob<int> job(&window, heard.handlers());
        auto stopAsked = std::make_shared<Gate>();
        auto stopped = std::make_shared<Gate>();
        job.start([stopAsked, stopped](BackgroundJob<int>::Run &run) {
            stopAsked->wait(5000);
            run.post(run.stopRequested() ? 1 : 0);
            run.setStopper([stopped] { stopped->open(); });
            run.post(stopped->wait(0) ? 1 : 0);
            run.setStopper(nullptr);
        });
        job.stop();
        stopAsked->open();
        QTRY_COMPARE_WITH_TIMEOUT(heard.ends(), 1, 5000);
        QCOMPARE(heard.results, QList<int>({1, 1}));
    }

    // A work that never looks at its stop: the close waits no longer than
    // the job's bound, and what the work posts afterwards goes nowhere.
    void aWorkThatIgnoresTheStopIsLetGo()
    {
        auto window = std::make_unique<QObject>();
        Heard heard;
        auto release = std::make_shared<Gate>();
        auto ended = std::make_shared<Gate>();
        {
            BackgroundJob<int> job(window.get(), heard.handlers(), 0, 200);
            job.start([release, ended](BackgroundJob<int>::Run &run) {
                release->wait(20000);
                run.post(1);
                ended->open();
            });
            QElapsedTimer clock;
            clock.start();
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("did not stop within 200 ms")));
            job.close();
            QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
            QVERIFY(!job.isRunning());
        }
        window.reset();
        release->open();
        QVERIFY(ended->wait(5000));
        QTest::qWait(50);
        QVERIFY(heard.calls.isEmpty());
    }
};

KESTOVA_GUI_TEST_MAIN(TestBackgroundJob)

#include "tst_backgroundjob.moc"
