// SPDX-License-Identifier: GPL-3.0-or-later
#include "namesearchwindow/NameSearchTableModel.h"

#include <QApplication>
#include <QDate>
#include <QPalette>

#include "gui/VerdictColours.h"

namespace {

// Holds the found names in arrival order and answers a view's questions about them by role: text,
// badge colours, tooltip, and a numeric rank for sorting and filtering. Rows are appended one at a
// time or cleared together, each change announced to attached views. Text, colour and rank are all
// worked out from the row's status when asked for.
Availability availabilityOf(LookupStatus status)
{
    switch (status) {
    case LookupStatus::Available: return Availability::Available;
    case LookupStatus::Answered: return Availability::Registered;
    case LookupStatus::Reserved: return Availability::Reserved;
    default: break;
    }
    return Availability::Unknown;
}

// The filter treats rank 0 as available, so no other status may share it. Statuses without a case,
// such as Throttled and Stopped, tie at 3.
int rankOf(LookupStatus status)
{
    switch (status) {
    case LookupStatus::Available: return 0;
    case LookupStatus::Answered: return 1;
    case LookupStatus::Reserved: return 2;
    default: break;
    }
    return 3;
}

} // namespace

int NameSearchTableModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent must report zero rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int NameSearchTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Finer than the colours and the rank: Throttled and NoService get their own words here, though
// both have the Unknown colours and rank 3.
QString NameSearchTableModel::verdictText(const NameSearchRow &row)
{
    switch (row.status) {
    case LookupStatus::Available: return tr("Available");
    case LookupStatus::Answered:
        return row.source == NameSearchRow::Source::Dns ? tr("Registered (DNS)") : tr("Registered");
    case LookupStatus::Reserved: return tr("Reserved");
    case LookupStatus::NoService: return tr("No service");
    case LookupStatus::Refused: return tr("Invalid");
    case LookupStatus::Throttled: return tr("Unknown: refused for now");
    case LookupStatus::Stopped: return tr("Stopped");
    default: break;
    }
    return tr("Unknown");
}

QVariant NameSearchTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const NameSearchRow &row = m_rows.at(index.row());
    // Answered for whichever column is asked, so the filter can read it from column 0 and the sort
    // from the column being sorted.
    if (role == RankRole)
        return rankOf(row.status);
    if (index.column() == VerdictColumn && (role == Qt::BackgroundRole || role == Qt::ForegroundRole)) {
        const auto [background, text] = VerdictColours::of(availabilityOf(row.status), QApplication::palette());
        return role == Qt::BackgroundRole ? background : text;
    }
    if (role == Qt::ToolTipRole && index.column() == VerdictColumn)
        return row.note.isEmpty() ? QVariant() : QVariant(row.note);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case NameColumn: return row.name;
    case VerdictColumn: return verdictText(row);
    case RegistrarColumn: return row.registrar;
    case ExpiresColumn: {
        // A date the view shows in the user's format and sorts as a date.
        const QDate day = QDate::fromString(row.expires.left(10), Qt::ISODate);
        // Only the first ten characters count: "2030-05-01T12:00:00Z" gives the date 2030-05-01.
        // Text that does not start with an ISO date is shown unchanged.
        return day.isValid() ? QVariant(day) : QVariant(row.expires);
    }
    default: break;
    }
    return {};
}

QVariant NameSearchTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn: return tr("Name");
    case VerdictColumn: return tr("Verdict");
    case RegistrarColumn: return tr("Registrar");
    case ExpiresColumn: return tr("Expires");
    default: break;
    }
    return {};
}

void NameSearchTableModel::add(const NameSearchRow &row)
{
    // The first and last new row are both the old size: with five rows present, the new one is row
    // 5. The announcement must come before the list changes.
    beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size()));
    m_rows << row;
    endInsertRows();
}

void NameSearchTableModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}
