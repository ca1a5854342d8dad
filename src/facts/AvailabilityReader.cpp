// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/AvailabilityReader.h"

#include <QRegularExpression>

#include "engine/AnswerNotices.h"
#include "engine/ThrottledAnswer.h"
#include "facts/AnswerLayout.h"
#include "facts/AvailabilityStatement.h"
#include "facts/FactLabels.h"

namespace {

// Applies the general rule whatever Rules the caller of read() chose, so even under TablesOnly a
// general "not found" line counts when a refusal is looked for.
bool saysNotFound(QStringView line, const FactLabels &labels)
{
    return labels.availableLine().match(line).hasMatch()
        || AvailabilityStatement::read(line, labels) == Availability::Available;
}

} // namespace

// A table "not found" line decides at once; reserved and general findings are only noted and
// weighed after the last line.
Availability AvailabilityReader::read(const QString &text, const FactLabels &labels, Rules rules)
{
    // A refusal counts only before any "not found": the table's lines and
    // the general rule tell one.
    if (ThrottledAnswer::matches(text, [&labels](QStringView line) { return saysNotFound(line, labels); }))
        return Availability::Throttled;
    const std::vector<bool> notice = AnswerNotices::lines(text);
    bool reserved = false;
    bool available = false;
    int lines = 0;
    for (const QStringView raw : QStringView(text).split(QLatin1Char('\n'))) {
        // Indexed before the increment below, so the flag belongs to this line; the size check
        // covers a list with fewer entries than the text has lines.
        const bool isNotice = size_t(lines) < notice.size() && notice[size_t(lines)];
        if (++lines > AnswerLayout::maxLines)
            break;
        const QStringView line = raw.trimmed();
        if (isNotice || line.size() > maxLineLength || line.isEmpty())
            continue;
        // Wins even if an earlier line has already set reserved.
        if (labels.availableLine().match(line).hasMatch())
            return Availability::Available;
        if (!reserved && labels.reservedLine().match(line).hasMatch())
            reserved = true;
        // Skipping the general rule once reserved is set also keeps the assignment below from
        // clearing it.
        if (rules == Rules::TablesAndGeneral && !reserved) {
            const Availability said = AvailabilityStatement::read(line, labels);
            reserved = said == Availability::Reserved;
            // No return here: a later line may still say reserved.
            available = available || said == Availability::Available;
        }
    }
    if (reserved)
        return Availability::Reserved;
    return available ? Availability::Available : Availability::Unknown;
}
