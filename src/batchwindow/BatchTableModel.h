// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QList>

#include <optional>

#include "batch/BatchItem.h"

// The items of a batch as a table that fills in as results arrive: query,
// status, registrar, expires, name servers, server, error. An expiry within
// 30 days of today (or past) is highlighted. Results go in by position, many
// at a time, so that thousands of rows stay cheap to keep up to date.
class BatchTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Query, Status, Registrar, Expires, NameServers, Server, Error, ColumnCount };

    explicit BatchTableModel(QObject *parent = nullptr);

    // The rows of a run, waiting; results already known go in with them.
    void reset(const QList<BatchItem> &items, const QList<BatchItemResult> &results = {});
    void addResults(const QList<BatchItemResult> &results);
    // The day expiries are measured from; today (UTC) unless set.
    void setToday(const QDate &today);

    int doneCount() const { return m_done; }
    const QList<BatchItem> &items() const { return m_items; }
    // The result of a row, when it has one.
    const std::optional<BatchItemResult> &result(int row) const { return m_results.at(row); }
    // The items that have no result yet.
    QList<BatchItem> waitingItems() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // An ISO date or date and time as a short date of the locale; any
    // other text as it is.
    static QString localDate(const QString &iso);

private:
    QString text(const BatchItemResult &result, int column) const;

    QList<BatchItem> m_items;
    QList<std::optional<BatchItemResult>> m_results;
    int m_done = 0;
    QDate m_today;
};
