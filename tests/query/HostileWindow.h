// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QTextBrowser>
#include <QTest>

#include "common/AppSettings.h"
#include "query/LookupWorker.h"
#include "query/LookupForm.h"

// A query window's views fed by a query worker exactly as the window feeds
// them, without the synopsis (which would ask the machine's resolver).
class HostileWindow
{
public:
    // What every hostile case starts from: the shortest time-out, and the
    // list's own fallback server.
    static void prepareSettings()
    {
        AppSettings::setValue(AppSettings::Timeout, AppSettings::minTimeoutMs);
        AppSettings::setValue(AppSettings::FallbackServer, QStringLiteral("default"));
    }

    HostileWindow()
    {
        QObject::connect(&worker, &LookupWorker::reported, &form, &LookupForm::workerReported);
    }

    // Runs one request and waits until it ended and its answer is in the view.
    // False when that took longer than boundMs.
    bool run(const QString &host, quint16 port, const QString &query, int boundMs = 60000)
    {
        // Queued to the form's thread like the form's own connections, so every
        // line and chunk of the request has reached the form when it arrives.
        bool finished = false;
        const QMetaObject::Connection end =
            QObject::connect(&worker, &LookupWorker::reported, &form, [&finished](const WorkerReport &report) {
                finished = finished || report.kind == WorkerReport::Kind::Finished;
            });
        QElapsedTimer clock;
        clock.start();
        worker.whoisQuery(host, port, query);
        while ((!finished || form.isRenderingAnswer()) && clock.elapsed() < boundMs)
            QTest::qWait(10);
        elapsedMs = clock.elapsed();
        QObject::disconnect(end);
        return finished && !form.isRenderingAnswer();
    }
    bool smart(const QString &query, int boundMs = 60000) { return run(QString(), 0, query, boundMs); }

    QString log() const { return browser("logTextBrowser")->toPlainText(); }
    QString answer() const { return browser("answerTextBrowser")->toPlainText(); }
    QString raw() const { return browser("rawTextBrowser")->toPlainText(); }
    QTextBrowser *browser(const char *name) const
    {
        return form.findChild<QTextBrowser *>(QLatin1String(name));
    }

    LookupWorker worker;
    LookupForm form;
    qint64 elapsedMs = 0;
};
