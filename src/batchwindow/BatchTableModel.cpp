// SPDX-License-Identifier: GPL-3.0-or-later
#include "batchwindow/BatchTableModel.h"

#include <QBrush>
#include <QFont>
#include <QJsonArray>
#include <QLocale>

#include <algorithm>

#include "common/Clock.h"
#include "gui/ExpiryDistance.h"

// Keeps two lists in step, the items and an optional result for each, where a result's
// item.position is its row. reset sizes both lists and addResults then fills the gaps, while a
// counter of filled rows spares progress a scan. Views read cells through data, which takes all
// but the query from text and marks an expiry that is near. reset has to come before addResults,
// since results for rows outside the current lists are dropped.
BatchTableModel::BatchTableModel(QObject *parent) : QAbstractTableModel(parent)
{
}

void BatchTableModel::reset(const QList<BatchItem> &items, const QList<BatchItemResult> &results)
{
    beginResetModel();
    m_items = items;
    m_results = QList<std::optional<BatchItemResult>>(items.size());
    m_done = 0;
    for (const BatchItemResult &result : results) {
        const int row = result.item.position;
        // Here the first result for a row wins and positions outside the items are skipped, so
        // m_done counts a row once. With 3 items and results at positions 0, 2, 2 and 5, m_done
        // ends at 2.
        if (row >= 0 && row < m_results.size() && !m_results.at(row)) {
            m_results[row] = result;
            ++m_done;
        }
    }
    endResetModel();
}

void BatchTableModel::addResults(const QList<BatchItemResult> &results)
{
    // The span starts out empty, so last stays below first when all results are skipped, and
    // nothing is signalled. Positions 7, 3 and 5 give first 3 and last 7.
    int first = int(m_results.size());
    int last = -1;
    for (const BatchItemResult &result : results) {
        const int row = result.item.position;
        if (row < 0 || row >= m_results.size())
            continue;
        // Unlike in reset, a later result replaces an earlier one. Only a row that was empty
        // raises the count, so it cannot pass the number of rows.
        if (!m_results.at(row))
            ++m_done;
        m_results[row] = result;
        first = std::min(first, row);
        last = std::max(last, row);
    }
    // One signal for the span: a view repaints what it shows of it once.
    if (last >= first)
        Q_EMIT dataChanged(index(first, 0), index(last, ColumnCount - 1));
}

void BatchTableModel::setToday(const QDate &today)
{
    m_today = today;
    // Only the Expires cells depend on the day. An empty table has no last row to end the span at.
    if (!m_items.isEmpty())
        Q_EMIT dataChanged(index(0, Expires), index(int(m_items.size()) - 1, Expires));
}

QList<BatchItem> BatchTableModel::waitingItems() const
{
    QList<BatchItem> waiting;
    for (qsizetype row = 0; row < m_items.size(); ++row) {
        // The copies carry their positions, by which addResults finds the row for a result.
        if (!m_results.at(row))
            waiting << m_items.at(row);
    }
    return waiting;
}

int BatchTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int BatchTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString BatchTableModel::text(const BatchItemResult &result, int column) const
{
    // A fact that is missing or of another type reads as an empty string or array, so its cell
    // stays blank.
    const QJsonObject &facts = result.result.facts;
    switch (column) {
    case Status: return result.result.word();
    case Registrar: return facts.value(QStringLiteral("registrar")).toString();
    case Expires: return facts.value(QStringLiteral("expires")).toString();
    case NameServers: {
        QStringList names;
        for (const QJsonValue &name : facts.value(QStringLiteral("nameservers")).toArray())
            names << name.toString();
        return names.join(QLatin1Char(' '));
    }
    case Server: return result.result.server;
    case Error: return result.result.error;
    default: break;
    }
    return QString();
}

QString BatchTableModel::localDate(const QString &iso)
{
    // The registry's day (UTC), not moved into the local zone.
    const QDate date = QDate::fromString(iso.left(10), Qt::ISODate);
    // Only the first ten characters were parsed: 2025-03-01T23:30:00Z shows as 1 March, even where
    // the local clock already reads 2 March.
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : iso;
}

QVariant BatchTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return QVariant();
    const std::optional<BatchItemResult> &result = m_results.at(index.row());
    const QDate today = m_today.isValid() ? m_today : Clock::nowUtc().date();
    // The result is tested first because text needs one. The distance is taken from the registry's
    // own text, not from the localised date.
    const bool soon = result && index.column() == Expires
        && ExpiryDistance::isSoon(text(*result, Expires), today);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        if (index.column() == Query)
            return m_items.at(index.row()).query;
        if (!result)
            return index.column() == Status ? tr("waiting") : QString();
        // The date in the user's words; its tooltip as the registry gave it.
        if (index.column() == Expires && role == Qt::DisplayRole)
            return localDate(text(*result, Expires));
        return text(*result, index.column());
    case Qt::BackgroundRole:
        return soon ? QVariant(QBrush(ExpiryDistance::highlightColour())) : QVariant();
    case Qt::ForegroundRole:
        return soon ? QVariant(QBrush(Qt::black)) : QVariant();
    case Qt::FontRole:
        if (soon) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return QVariant();
    default: break;
    }
    return QVariant();
}

QVariant BatchTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case Query: return tr("Query");
    case Status: return tr("Status");
    case Registrar: return tr("Registrar");
    case Expires: return tr("Expires");
    case NameServers: return tr("Name Servers");
    case Server: return tr("Server");
    case Error: return tr("Error");
    default: break;
    }
    return QVariant();
}
