// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/IdnQuery.h"

#include <QStringList>
#include <QUrl>

bool IdnQuery::isInternational(const QString &name)
{
    for (const QChar c : name) {
        if (c.unicode() > 127)
            return true;
    }
    return false;
}

QString IdnQuery::toAscii(const QString &name)
{
    // The ideographic and full-width full stops separate labels as the ASCII
    // dot does.
    QString normalized = name;
    for (QChar &c : normalized) {
        if (c == QChar(0x3002) || c == QChar(0xFF0E) || c == QChar(0xFF61))
            c = QLatin1Char('.');
    }
    QStringList labels = normalized.split(QLatin1Char('.'));
    for (QString &label : labels) {
        if (!isInternational(label))
            continue;
        const QByteArray ace = QUrl::toAce(label);
        if (ace.isEmpty())
            return QString();
        label = QString::fromLatin1(ace);
    }
    return labels.join(QLatin1Char('.'));
}

bool IdnQuery::isValidAceLabel(const QString &label)
{
    if (!label.startsWith(QLatin1String("xn--"), Qt::CaseInsensitive))
        return true;
    const QString lower = label.toLower();
    // Qt hands an ACE label it cannot decode back as it was.
    const QString decoded = QUrl::fromAce(lower.toLatin1(), QUrl::IgnoreIDNWhitelist);
    if (decoded.isEmpty() || decoded == lower || !isInternational(decoded))
        return false;
    return QString::fromLatin1(QUrl::toAce(decoded, QUrl::IgnoreIDNWhitelist)) == lower;
}
