// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "namesearch/NameSearchRow.h"

// The rows of a name search as they come: the name, its verdict (drawn in
// the facts card's badge colours), the registrar and the expiry.
class NameSearchTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, VerdictColumn, RegistrarColumn, ExpiresColumn, ColumnCount };
    // Sorts available names first, then registered, reserved, the rest.
    static constexpr int RankRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void add(const NameSearchRow &row);
    void clear();
    const NameSearchRow &row(int index) const { return m_rows.at(index); }
    const QList<NameSearchRow> &rows() const { return m_rows; }

    static QString verdictText(const NameSearchRow &row);

private:
    QList<NameSearchRow> m_rows;
};
