// SPDX-License-Identifier: GPL-3.0-or-later
// The batch window's table with 10,000 rows on the screen: the time to show
// the rows of a new run, and the time each batch of results takes to go in
// as the window takes them in (every 100 ms), with the view painting them.

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "batchwindow/BatchTableModel.h"

namespace {

constexpr int rows = 10000;
// Results of a fast run (the cache answering) arrive about this many per take.
constexpr int perTake = 500;

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QList<BatchItem> items;
    for (int i = 0; i < rows; ++i)
        items << BatchItem{i, QStringLiteral("name%1.example").arg(i), QString()};

    BatchTableModel model;
    QTableView view;
    view.setModel(&model);
    view.resize(900, 600);
    view.show();
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    model.reset(items);
    QCoreApplication::processEvents();
    const double resetMs = double(timer.nsecsElapsed()) / 1e6;

    std::vector<double> takes;
    for (int first = 0; first < rows; first += perTake) {
        QList<BatchItemResult> results;
        for (int i = first; i < std::min(rows, first + perTake); ++i) {
            BatchItemResult result;
            // Out of order, as lookups end.
            result.item = items.at((i * 7919) % rows);
            result.result.status = LookupStatus::Answered;
            result.result.server = QStringLiteral("whois.example.net");
            result.result.facts = QJsonObject{
                {QStringLiteral("registrar"), QStringLiteral("Example Registrar")},
                {QStringLiteral("expires"), i % 10 ? QStringLiteral("2031-01-01") : QStringLiteral("2020-01-01")},
                {QStringLiteral("nameservers"), QJsonArray{QStringLiteral("ns1.example.net")}}};
            results << result;
        }
        timer.restart();
        model.addResults(results);
        view.viewport()->repaint();
        QCoreApplication::processEvents();
        takes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(takes.begin(), takes.end());
    std::printf("batch table, %d rows on screen\n", rows);
    std::printf("  rows of a new run shown     %7.2f ms\n", resetMs);
    std::printf("  %d results in, repainted: median %.2f ms, worst %.2f ms\n", perTake, takes[takes.size() / 2],
                takes.back());
    return 0;
}
