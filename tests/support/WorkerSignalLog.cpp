// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkerSignalLog.h"

#include <QElapsedTimer>
#include <QTest>

#include "query/LookupWorker.h"

WorkerSignalLog::WorkerSignalLog(LookupWorker *worker)
{
    // With this object as the context, a report emitted in another thread is queued to the log's
    // own thread, so entries and the counter are changed there without a lock.
    connect(worker, &LookupWorker::reported, this, [this](const WorkerReport &report) {
        using Kind = WorkerReport::Kind;
        switch (report.kind) {
        case Kind::LogLine: entries << QStringLiteral("message: ") + report.text; break;
        case Kind::Answer:
            // The text is copied first because replace() changes it in place. An answer of two
            // lines "a" and "b" is logged as "a|b" and stays one entry.
            entries << QStringLiteral("answer: %1 %2")
                           .arg(report.server, QString(report.text).replace(QLatin1Char('\n'), QLatin1Char('|')));
            break;
        case Kind::Raw: entries << QStringLiteral("raw: ") + report.text; break;
        case Kind::Failed: entries << QStringLiteral("error: %1 %2").arg(report.number).arg(report.text); break;
        case Kind::Finished:
            entries << QStringLiteral("finished");
            ++finishedCount;
            break;
        case Kind::AskingServer:
        case Kind::ServerAskedToWait:
        case Kind::LookupEnded: break;
        }
    });
}

bool WorkerSignalLog::waitForFinished(int count, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // qWait() runs the event loop, which is what delivers queued reports. The count is the total
    // since construction, so a second wait on the same log must ask for 2.
    while (finishedCount < count && clock.elapsed() < timeoutMs)
        QTest::qWait(5);
    return finishedCount >= count;
}
