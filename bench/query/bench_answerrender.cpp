// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long a WHOIS answer of 10 KB, 100 KB and 1 MB takes to convert to
// HTML and to render into the answer view, beside QPlainTextEdit::setPlainText
// of the same text as the floor, and a few MB into the raw view.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPair>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextStream>

#include "query/AnswerView.h"
#include "query/LookupForm.h"
#include "support/BenchTiming.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

QStringList answerLines(qsizetype bytes)
{
    const QStringList sample = {
        "Domain Name: EXAMPLE-%1.COM",
        "Registrar WHOIS Server: whois.registrar.example",
        "Registrar URL: http://www.registrar.example/whois?q=%1",
        "Registrant Email: owner-%1@example.com",
        "Name Server:\tNS1.EXAMPLE.NET",
        "",
        ">>> Last update of whois database: 2026-12-15T12:00:00Z <<<",
        "NOTICE: The expiration date displayed in this record & elsewhere is the date...",
    };
    QStringList lines;
    qsizetype size = 0;
    for (int i = 0; size < bytes; ++i) {
        QString line = sample.at(i % sample.size());
        if (line.contains(QLatin1String("%1")))
            line = line.arg(i);
        size += line.size() + 1;
        lines << line;
    }
    return lines;
}

// Processor time of this thread: other programs running on the machine
// stretch the wall-clock figures but not this one.
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Shows the form at a fixed size and returns its view of the given name.
QTextBrowser *shownView(LookupForm &form, const QString &viewName)
{
    form.resize(900, 700);
    form.show();
    QApplication::processEvents();
    return form.findChild<QTextBrowser *>(viewName);
}

// Resident and peak resident memory of the process, in MB, from /proc.
QPair<double, double> residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    double rss = 0, peak = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                rss = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
            else if (line.startsWith("VmHWM:"))
                peak = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
        }
    }
    return {rss, peak};
}

void renderUntilDone(LookupForm &form)
{
    while (form.isRenderingAnswer())
        QApplication::processEvents();
}

// Qt lays out the rest of a long document in the background once the part on
// screen is shown; a block still waiting for it has no lines.
bool laidOut(const QTextDocument *document)
{
    return document->lastBlock().layout()->lineCount() > 0;
}

// The floor: the same text set into a plain-text editor of the view's size
// and font, which lays out only what it shows.
double plainTextMs(const QTextBrowser *view, const QString &text)
{
    QPlainTextEdit plain;
    plain.setFont(view->font());
    plain.resize(view->size());
    plain.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    plain.setPlainText(text);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);

    // "until done": the whole answer is in the view's document; "laid out":
    // Qt has laid out all of it, so the scroll bar has its full range. The
    // longest turn of the event loop is taken until then.
    std::printf("%-8s %10s %8s %13s %12s %12s %9s %13s %10s %7s\n", "size", "convert ms", "call ms",
                "until done ms", "laid out ms", "cpu until ms", "paint ms", "longest turn", "plain ms", "ratio");
    for (const qsizetype size : {qsizetype(10 * 1024), qsizetype(100 * 1024), qsizetype(1024 * 1024)}) {
        const QStringList lines = answerLines(size);
        const QString text = lines.join(QLatin1Char('\n'));
        const double convert = bestOf(3, [&] {
            volatile qsizetype n = AnswerView::htmlOfPlainText(text, "font-size: 13pt;").size();
            (void)n;
        });

        // The call itself, the time until the whole answer is in the view,
        // and the longest turn of the event loop meanwhile (what the user
        // feels as a freeze).
        double call = 1e12, done = 1e12, laid = 1e12, cpu = 1e12, paint = 1e12, longest = 1e12, plain = 1e12;
        for (int run = 0; run < 3; ++run) {
            LookupForm form;
            QTextBrowser *view = shownView(form, QStringLiteral("answerTextBrowser"));
            plain = std::min(plain, plainTextMs(view, text));
            QElapsedTimer total;
            total.start();
            const double cpuStart = cpuMs();
            form.whoisAnswerChunk(QStringLiteral("whois.example.net:43"), text);
            const double c = total.nsecsElapsed() / 1e6;
            double turnMax = c;
            const auto turn = [&turnMax] {
                QElapsedTimer timer;
                timer.start();
                QApplication::processEvents();
                turnMax = std::max(turnMax, timer.nsecsElapsed() / 1e6);
            };
            while (form.isRenderingAnswer())
                turn();
            const double d = total.nsecsElapsed() / 1e6;
            const double u = cpuMs() - cpuStart;
            QElapsedTimer timer;
            timer.start();
            view->viewport()->grab();
            const double p = timer.nsecsElapsed() / 1e6;
            while (!laidOut(view->document()))
                turn();
            call = std::min(call, c);
            done = std::min(done, d);
            laid = std::min(laid, total.nsecsElapsed() / 1e6);
            cpu = std::min(cpu, u);
            paint = std::min(paint, p);
            longest = std::min(longest, turnMax);
        }
        std::printf("%-8s %10.1f %8.1f %13.1f %12.1f %12.1f %9.1f %13.1f %10.1f %7.2f\n",
                    qPrintable(QStringLiteral("%1 KB").arg(size / 1024)), convert, call, done, laid, cpu, paint,
                    longest, plain, done / plain);
    }

    {
        // A 5 MB answer: how soon its first screen is there to read.
        const QString text = answerLines(5 * 1024 * 1024).join(QLatin1Char('\n'));
        LookupForm form;
        QTextBrowser *view = shownView(form, QStringLiteral("answerTextBrowser"));
        QElapsedTimer timer;
        timer.start();
        form.whoisAnswerChunk(QStringLiteral("whois.example.net:43"), text);
        QApplication::processEvents();
        view->viewport()->grab();
        const double firstScreen = timer.nsecsElapsed() / 1e6;
        renderUntilDone(form);
        const double done = timer.nsecsElapsed() / 1e6;
        while (!laidOut(view->document()))
            QApplication::processEvents();
        std::printf("\n5 MB answer: first screen %.1f ms, done %.1f ms, laid out %.1f ms\n", firstScreen, done,
                    timer.nsecsElapsed() / 1e6);
    }

    std::printf("\nraw view\n%-8s %16s %14s\n", "size", "insert ms", "first paint ms");
    for (const qsizetype size : {qsizetype(1024 * 1024), qsizetype(5 * 1024 * 1024)}) {
        const QString raw = answerLines(size).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        LookupForm form;
        QTextBrowser *view = shownView(form, QStringLiteral("rawTextBrowser"));
        QElapsedTimer timer;
        timer.start();
        // Arrives in pieces as it does from the worker.
        for (qsizetype at = 0; at < raw.size(); at += 64 * 1024)
            form.whoisRawChunk(raw.mid(at, 64 * 1024));
        const double insert = timer.nsecsElapsed() / 1e6;
        timer.restart();
        view->viewport()->grab();
        std::printf("%-8s %16.1f %14.1f\n", qPrintable(QStringLiteral("%1 MB").arg(size / (1024 * 1024))),
                    insert, timer.nsecsElapsed() / 1e6);
    }

    {
        // One window that ran 100 queries of 100 KB answers, as the Go
        // button leaves it: the views cleared, the log kept.
        const QString text = answerLines(100 * 1024).join(QLatin1Char('\n'));
        const QString raw = answerLines(100 * 1024).join(QStringLiteral("\r\n"));
        LookupForm form;
        shownView(form, QStringLiteral("answerTextBrowser"));
        for (int query = 0; query < 100; ++query) {
            form.clearAnswer();
            form.whoisMessage(QStringLiteral("Query %1 sent to whois.example.net:43").arg(query));
            form.whoisAnswerChunk(QStringLiteral("whois.example.net:43"), text);
            form.whoisRawChunk(raw);
            renderUntilDone(form);
        }
        const auto [rss, peak] = residentMb();
        std::printf("\n100 queries of 100 KB in one window: %.0f MB resident, %.0f MB peak\n", rss, peak);
    }
    return 0;
}
