// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSortFilterProxyModel>

// Available names first, then by name; optionally the available ones only.
class NameSearchFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit NameSearchFilter(QObject *parent = nullptr);

    void setOnlyAvailable(bool only);
    bool onlyAvailable() const { return m_onlyAvailable; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool m_onlyAvailable = false;
};
