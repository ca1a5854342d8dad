// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/InputValidator.h"

#include <QRegularExpression>

#include "engine/IdnQuery.h"

namespace {

// A decimal number of any length as a value; above limit when it does not fit.
quint64 decimalValue(QStringView digits, quint64 limit)
{
    // The limit is tested after each digit, so value never grows past limit * 10 + 9 and cannot
    // overflow 64 bits, however long the text is. With limit 255, "256" goes 2, 25, 256 and
    // returns 256. Leading zeros are harmless. The digits must be ASCII, as the patterns below
    // capture them.
    quint64 value = 0;
    for (QChar c : digits) {
        value = value * 10 + quint64(c.unicode() - '0');
        if (value > limit)
            return limit + 1;
    }
    return value;
}

// Reports the first control character only. A tab inside the query counts as one and is shown as
// U+0009; one at either end is gone, since callers trim first.
QString controlProblem(const QString &trimmed)
{
    for (QChar c : trimmed) {
        if (c.category() == QChar::Other_Control) {
            return InputValidator::tr("The query holds the control character U+%1; a query is one line of "
                                      "printable text.")
                .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        }
    }
    return QString();
}

QString shortened(const QString &text)
{
    return InputValidator::shown(text);
}

// An empty result means either a well-formed address or text that is no address at all; problem()
// then goes on to its next check in both cases.
QString addressProblem(const QString &query)
{
    // Four dotted decimal numbers are meant as an IPv4 address, whatever their size.
    static const QRegularExpression dotted(QRegularExpression::anchoredPattern(
        QStringLiteral("(\\d+)\\.(\\d+)\\.(\\d+)\\.(\\d+)(?:/(\\d+))?")));
    if (const QRegularExpressionMatch m = dotted.match(query); m.hasMatch()) {
        for (int i = 1; i <= 4; ++i) {
            if (decimalValue(m.capturedView(i), 255) > 255) {
                //: %1 the query as typed, %2 the part of it above 255.
                return InputValidator::tr("%1 is not an IPv4 address: %2 is above 255.")
                    .arg(shortened(query), shortened(m.captured(i)));
            }
        }
        // Group 5 is captured only when a suffix was typed. "/32" passes and "/33" does not.
        if (m.hasCaptured(5) && decimalValue(m.capturedView(5), 32) > 32) {
            return InputValidator::tr("The prefix length /%1 is beyond the 32 bits of an IPv4 address.")
                .arg(shortened(m.captured(5)));
        }
        return QString();
    }
    // An IPv6 address (hex digits, colons, dots) with a prefix length.
    static const QRegularExpression v6(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9A-Fa-f:.]*:[0-9A-Fa-f:.]*:[0-9A-Fa-f:.]*/(\\d+)")));
    // The pattern needs two colons and a "/", so an IPv6 address without a prefix length passes
    // through here unexamined.
    if (const QRegularExpressionMatch m = v6.match(query);
        m.hasMatch() && decimalValue(m.capturedView(1), 128) > 128) {
        return InputValidator::tr("The prefix length /%1 is beyond the 128 bits of an IPv6 address.")
            .arg(shortened(m.captured(1)));
    }
    return QString();
}

QString asNumberProblem(const QString &query)
{
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(QStringLiteral("(?:AS)?(\\d+)")),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression asdot(
        QRegularExpression::anchoredPattern(QStringLiteral("AS(\\d+)\\.(\\d+)")),
        QRegularExpression::CaseInsensitiveOption);
    // The prefix is optional here, so bare digits are held to the same limit: "4294967296" is
    // refused just as "AS4294967296" is.
    if (const QRegularExpressionMatch m = plain.match(query);
        m.hasMatch() && decimalValue(m.capturedView(1), InputValidator::maxAsNumber) > InputValidator::maxAsNumber) {
        return InputValidator::tr("%1 is beyond the largest AS number, 4294967295.").arg(shortened(query));
    }
    // Here "AS" is required, which leaves a plain "1.70000" to the domain check. Each half is 16
    // bits wide: AS65535.65535 is 65535 * 65536 + 65535 = 4294967295, the largest number.
    if (const QRegularExpressionMatch m = asdot.match(query); m.hasMatch()) {
        if (decimalValue(m.capturedView(1), 65535) > 65535 || decimalValue(m.capturedView(2), 65535) > 65535) {
            return InputValidator::tr("%1 is not an AS number: each half of the dotted form is at most 65535.")
                .arg(shortened(query));
        }
    }
    return QString();
}

QString domainProblem(const QString &query)
{
    // What the classifier takes for a domain: a dot and no white space.
    if (!query.contains(QLatin1Char('.')))
        return QString();
    // Text with white space inside is no domain, so the length limits do not apply to it.
    for (QChar c : query)
        if (c.isSpace())
            return QString();
    // Octets as they go on the wire: the ASCII form of an international name.
    QString wire = IdnQuery::isInternational(query) ? IdnQuery::toAscii(query) : query;
    if (wire.isEmpty())
        wire = QString::fromLatin1(query.toUtf8());
    // One closing dot, as in "example.com.", stands for the root. It is dropped so that it adds
    // neither an empty label nor an octet to the total.
    const QString name = wire.endsWith(QLatin1Char('.')) ? wire.chopped(1) : wire;
    const QStringList labels = query.split(QLatin1Char('.'));
    const QStringList wireLabels = name.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < wireLabels.size(); ++i) {
        const qsizetype octets = wireLabels.at(i).toUtf8().size();
        if (octets > InputValidator::maxLabelOctets) {
            // The message quotes the label as the user typed it, not its ASCII form. The index
            // test covers a query that splits into fewer labels than the wire form.
            const QString typed = i < labels.size() ? labels.at(i) : wireLabels.at(i);
            return InputValidator::tr("The label \"%1\" is %2 octets long; a domain label has at most 63.")
                .arg(shortened(typed))
                .arg(octets);
        }
    }
    // The dots between labels count too, so a name can fail here with every label within bounds:
    // four labels of 63 octets make 4 * 63 + 3 = 255.
    const qsizetype total = name.toUtf8().size();
    if (total > InputValidator::maxNameOctets) {
        return InputValidator::tr("The name is %1 octets long; a domain name has at most 253.").arg(total);
    }
    return QString();
}

} // namespace

QString InputValidator::shown(const QString &text)
{
    return text.size() <= maxShownChars ? text : text.left(maxShownChars) + QChar(0x2026);
}

QString InputValidator::problemForNamedServer(const QString &query)
{
    // Trimming comes first, so a query of blanks only is empty, and a line end pasted after the
    // query is not reported as a control character.
    const QString trimmed = query.trimmed();
    if (trimmed.isEmpty())
        return tr("The query is empty.");
    return controlProblem(trimmed);
}

QString InputValidator::problem(const QString &query)
{
    QString why = problemForNamedServer(query);
    if (!why.isEmpty())
        return why;
    // The shared check hands back only a message, so the text is trimmed again here; the anchored
    // patterns would not match with blanks around it. The checks run in turn and the first problem
    // found is the one returned.
    const QString trimmed = query.trimmed();
    why = addressProblem(trimmed);
    if (why.isEmpty())
        why = asNumberProblem(trimmed);
    if (why.isEmpty())
        why = domainProblem(trimmed);
    return why;
}
