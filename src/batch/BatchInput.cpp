// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BatchInput.h"

#include <QCryptographicHash>
#include <QSet>
#include <QStringDecoder>

#include "engine/IdnQuery.h"
#include "store/AnswerCache.h"

namespace {

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// Spaces as an editor shows them: nothing. The trimming of a query removes
// these too, so a line of them alone is a line with no query.
bool isInvisibleSpace(char32_t c)
{
    return QChar::isSpace(c) || c == 0x200b || c == 0x200c || c == 0x200d || c == 0x2060 || c == 0xfeff;
}

QStringView trimmedOfInvisible(QStringView line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isInvisibleSpace(line.at(begin).unicode()))
        ++begin;
    while (end > begin && isInvisibleSpace(line.at(end - 1).unicode()))
        --end;
    return line.mid(begin, end - begin);
}

// Blank in the plain sense: nothing but spaces, tabs and a carriage return.
bool isBlank(const QByteArray &line)
{
    for (const char c : line) {
        if (c != ' ' && c != '\t' && c != '\r')
            return false;
    }
    return true;
}

// Two lines ask the same when they name the same after IDN conversion:
// "пример.рф" and "xn--e1afmkfd.xn--p1ai".
QString duplicateKey(const QString &query)
{
    if (IdnQuery::isInternational(query)) {
        if (const QString ascii = IdnQuery::toAscii(query); !ascii.isEmpty())
            return AnswerCache::queryKey(ascii);
    }
    return AnswerCache::queryKey(query);
}

} // namespace

QString BatchInput::shown(QStringView line)
{
    QString text;
    text.reserve(line.size());
    for (const QChar c : line) {
        if (isControl(c.unicode()))
            text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text;
}

QList<BatchItem> BatchInput::parse(const QByteArray &bytes)
{
    QList<BatchItem> items;
    QSet<QString> seen;
    const auto add = [&](const QString &key, const QString &query, const QString &error) {
        if (seen.contains(key) || items.size() >= maxItems)
            return;
        seen.insert(key);
        items << BatchItem{int(items.size()), query, error};
    };

    QByteArrayView rest(bytes);
    // A byte order mark opens the input, not its first query.
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    while (!rest.isEmpty() && items.size() < maxItems) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArray raw = (end < 0 ? rest : rest.first(end)).toByteArray();
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (isBlank(raw))
            continue;
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString line = decoder.decode(raw);
        const bool badBytes = decoder.hasError();
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringView trimmed = trimmedOfInvisible(line);
        if (trimmed.startsWith(QLatin1Char('#')))
            continue;
        const QString query = trimmed.toString();

        // An invalid line is shown by its start only: a row stays readable
        // whatever the input holds.
        const auto invalid = [&](QStringView text, const QString &error) {
            const QString echoed = shown(text.left(maxQueryLength))
                + (text.size() > maxQueryLength ? QStringLiteral("\u2026") : QString());
            add(QStringLiteral("\x01") + echoed, echoed, error);
        };
        if (badBytes) {
            invalid(line, tr("the line is not UTF-8 text"));
            continue;
        }
        if (query.isEmpty()) {
            invalid(line, tr("the line is empty once its spaces are trimmed"));
            continue;
        }
        if (query.size() > maxQueryLength) {
            invalid(query, tr("the line is longer than %1 characters").arg(maxQueryLength));
            continue;
        }
        bool control = false;
        for (const QChar c : query)
            control = control || isControl(c.unicode());
        if (control) {
            invalid(query, tr("the line holds control characters"));
            continue;
        }
        add(duplicateKey(query), query, QString());
    }
    return items;
}

QString BatchInput::digest(const QList<BatchItem> &items)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const BatchItem &item : items) {
        hash.addData(AnswerCache::queryKey(item.query).toUtf8());
        hash.addData(QByteArrayView("\n", 1));
    }
    return QString::fromLatin1(hash.result().toHex());
}
