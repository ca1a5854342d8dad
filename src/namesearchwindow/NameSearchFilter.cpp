// SPDX-License-Identifier: GPL-3.0-or-later
#include "namesearchwindow/NameSearchFilter.h"

#include "namesearchwindow/NameSearchTableModel.h"

// Puts a sort and filter layer between the name table and its view. Both the filter and the sort
// read the model's rank, where 0 means available, and changing the availability switch filters the
// rows again at once.
NameSearchFilter::NameSearchFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

void NameSearchFilter::setOnlyAvailable(bool only)
{
    m_onlyAvailable = only;
    invalidateFilter();
}

bool NameSearchFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_onlyAvailable)
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return index.data(NameSearchTableModel::RankRole).toInt() == 0;
}

bool NameSearchFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Equal ranks fall back to the names, so a block of available names is itself in name order.
    // Other columns compare by their displayed values. A descending sort reverses both rank and
    // name.
    if (left.column() == NameSearchTableModel::NameColumn || left.column() == NameSearchTableModel::VerdictColumn) {
        const int a = left.data(NameSearchTableModel::RankRole).toInt();
        const int b = right.data(NameSearchTableModel::RankRole).toInt();
        if (a != b)
            return a < b;
        const QModelIndex leftName = left.siblingAtColumn(NameSearchTableModel::NameColumn);
        const QModelIndex rightName = right.siblingAtColumn(NameSearchTableModel::NameColumn);
        return leftName.data().toString() < rightName.data().toString();
    }
    return QSortFilterProxyModel::lessThan(left, right);
}
