// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/AvailabilityReader.h"

#include <QRegularExpression>

#include "engine/ThrottledAnswer.h"
#include "facts/AnswerLayout.h"
#include "facts/AvailabilityStatement.h"
#include "facts/FactLabels.h"

Availability AvailabilityReader::read(const QString &text, const FactLabels &labels, Rules rules)
{
    if (ThrottledAnswer::matches(text))
        return Availability::Throttled;
    bool reserved = false;
    bool available = false;
    int lines = 0;
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (++lines > AnswerLayout::maxLines)
            break;
        if (line.size() > maxLineLength || line.trimmed().isEmpty())
            continue;
        if (labels.availableLine().match(line).hasMatch())
            return Availability::Available;
        if (!reserved && labels.reservedLine().match(line).hasMatch())
            reserved = true;
        if (rules == Rules::TablesAndGeneral && !reserved) {
            const Availability said = AvailabilityStatement::read(line, labels);
            reserved = said == Availability::Reserved;
            available = available || said == Availability::Available;
        }
    }
    if (reserved)
        return Availability::Reserved;
    return available ? Availability::Available : Availability::Unknown;
}
