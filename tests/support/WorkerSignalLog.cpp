// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkerSignalLog.h"

#include <QElapsedTimer>
#include <QTest>

#include "engine/whoisThread.h"

WorkerSignalLog::WorkerSignalLog(whoisThread *worker)
{
    connect(worker, &whoisThread::message, this,
            [this](const QString &m) { entries << QStringLiteral("message: ") + m; });
    connect(worker, &whoisThread::answerChunk, this,
            [this](const QString &server, const QString &text) {
                entries << QStringLiteral("answer: %1 %2").arg(server, QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')));
            });
    connect(worker, &whoisThread::rawChunk, this,
            [this](const QString &raw) { entries << QStringLiteral("raw: ") + raw; });
    connect(worker, &whoisThread::error, this, [this](int code, const QString &text) {
        entries << QStringLiteral("error: %1 %2").arg(code).arg(text);
    });
    connect(worker, &whoisThread::finished, this, [this] {
        entries << QStringLiteral("finished");
        ++finishedCount;
    });
}

bool WorkerSignalLog::waitForFinished(int count, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (finishedCount < count && clock.elapsed() < timeoutMs)
        QTest::qWait(5);
    return finishedCount >= count;
}
