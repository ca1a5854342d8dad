// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/FactValues.h"

#include <QRegularExpression>
#include <QUrl>

// Cuts single values out of free answer text and brings them into one agreed form. The functions
// work independently, except that the organisation reader uses the one that strips handles, and
// their patterns are built on first use and kept. Text that does not fit mostly gives an empty
// result, so that a caller can treat it as absent; an unrecognised country is returned as written,
// and the signing state uses -1 for words it does not know.
QString FactValues::hostName(const QString &value)
{
    static const QRegularExpression host(
        QStringLiteral("^(?:[a-z0-9_](?:[a-z0-9_-]{0,62})\\.)+[a-z0-9-]{1,63}$"));
    static const QRegularExpression space(QStringLiteral("\\s"));
    QString word = value.trimmed().section(space, 0, 0).toLower();
    while (word.endsWith(QLatin1Char('.')))
        word.chop(1);
    if (word.size() > 253)
        return {};
    // Internationalised server names are kept in their ASCII form.
    for (const QChar c : std::as_const(word)) {
        if (c.unicode() >= 0x80) {
            word = QString::fromLatin1(QUrl::toAce(word));
            // The loop runs over word itself, which has just been replaced, so it must stop here.
            // A name toAce refuses comes back empty and fails the match below.
            break;
        }
    }
    // The pattern demands a dot, so "localhost" is refused, and it allows underscores except in
    // the last label.
    return host.match(word).hasMatch() ? word : QString();
}

void FactValues::domainNames(const QString &value, QString *ascii, QString *unicode)
{
    QString word = value.trimmed().section(QLatin1Char(' '), 0, 0).toLower();
    while (word.endsWith(QLatin1Char('.')))
        word.chop(1);
    if (word.isEmpty() || word.size() > 253 || !word.contains(QLatin1Char('.'))) {
        *ascii = *unicode = QString();
        return;
    }
    const QByteArray ace = QUrl::toAce(word);
    // toAce returns nothing for a name that breaks the rules for domain names; both outputs are
    // then cleared, so a caller never sees one without the other.
    if (ace.isEmpty()) {
        *ascii = *unicode = QString();
        return;
    }
    *ascii = QString::fromLatin1(ace).toLower();
    *unicode = QUrl::fromAce(ascii->toLatin1(), QUrl::IgnoreIDNWhitelist);
    // Falls back on the name as given, so unicode is filled whenever ascii is.
    if (unicode->isEmpty())
        *unicode = word;
}

QString FactValues::email(const QString &value)
{
    static const QRegularExpression address(
        QStringLiteral("[A-Za-z0-9._%+'-]+@[A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)+"));
    const QRegularExpressionMatch m = address.match(value);
    return m.hasMatch() ? m.captured(0) : QString();
}

QString FactValues::country(const QString &value)
{
    static const QRegularExpression code(QStringLiteral("\\(([A-Za-z]{2})\\)\\s*$"));
    const QString v = value.trimmed();
    if (v.isEmpty())
        return {};
    // "de" becomes "DE", and "Germany (DE)" gives "DE" through the pattern below. "Germany" alone
    // has no code to take and stays as it is.
    if (v.size() == 2 && v.at(0).isLetter() && v.at(1).isLetter())
        return v.toUpper();
    const QRegularExpressionMatch m = code.match(v);
    return m.hasMatch() ? m.captured(1).toUpper() : v;
}

QStringList FactValues::statuses(const QString &value)
{
    QStringList codes;
    for (const QString &part : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString code = part.trimmed().section(QLatin1Char(' '), 0, 0);
        // The first word is the code, so an explanatory link after it falls away; a part that
        // starts with a link is dropped here.
        if (!code.isEmpty() && !code.contains(QLatin1String("://")))
            codes << code;
    }
    return codes;
}

QString FactValues::digits(const QString &value)
{
    static const QRegularExpression number(QStringLiteral("\\d{1,10}"));
    const QRegularExpressionMatch m = number.match(value);
    // Going through a number removes leading zeros: "AS0064500" gives "64500". Ten digits at most
    // cannot overflow 64 bits.
    return m.hasMatch() ? QString::number(m.captured(0).toULongLong()) : QString();
}

QString FactValues::withoutHandle(const QString &value)
{
    // "(R11-LROR)", "[Tag = EXAMPLE]", "( https://nic.at/registrar/123 )".
    static const QRegularExpression handle(QStringLiteral(
        "\\s*(?:\\([A-Za-z0-9-]{2,40}\\)|\\[Tag = [^\\]]*\\]|\\(\\s*https?://[^\\s)]{1,200}\\s*\\))\\s*$"));
    QString v = value.trimmed();
    const QRegularExpressionMatch m = handle.match(v);
    // A value that consists of nothing but a bracket is kept, as cutting it would leave no text.
    // "Example Ltd (R11-LROR)" becomes "Example Ltd".
    if (m.hasMatch() && m.capturedStart() > 0)
        v.truncate(m.capturedStart());
    return v;
}

QString FactValues::organisation(const QString &value)
{
    // A bare handle is one word of capitals, digits and inner hyphens with at least one digit:
    // "ORG-EX1-TEST" is refused as a name, while "ACME" passes.
    static const QRegularExpression handle(QStringLiteral("^(?=\\S*\\d)[A-Z0-9]+(?:-[A-Z0-9]+)*$"));
    static const QRegularExpression tail(QStringLiteral("\\t|\\s{3,}|\\s\\S+@\\S+"));
    QString v = value;
    const QRegularExpressionMatch m = tail.match(v);
    if (m.hasMatch())
        v.truncate(m.capturedStart());
    // Comes after the tail is cut, because withoutHandle looks at the end of the text: in "Example
    // Ltd (EX-1)   Berlin" the bracket is last only once "Berlin" is gone.
    v = withoutHandle(v);
    return handle.match(v).hasMatch() ? QString() : v;
}

int FactValues::dnssec(const QString &value)
{
    const QString v = value.trimmed().toLower();
    static const QStringList unsignedWords{QStringLiteral("unsigned"), QStringLiteral("no"),
                                           QStringLiteral("inactive"), QStringLiteral("false"),
                                           QStringLiteral("not signed"), QStringLiteral("unsigned delegation"),
                                           QStringLiteral("unsigneddelegation"), QStringLiteral("none"),
                                           QStringLiteral("n"), QStringLiteral("0")};
    static const QStringList signedWords{QStringLiteral("signed"), QStringLiteral("yes"),
                                         QStringLiteral("active"), QStringLiteral("true"),
                                         QStringLiteral("signeddelegation"), QStringLiteral("signed delegation"),
                                         QStringLiteral("y"), QStringLiteral("1")};
    if (unsignedWords.contains(v))
        return 0;
    // The prefix test accepts forms with a remark, such as "signed (2 keys)". "unsigned" does not
    // begin with "signed", so it cannot slip through here.
    if (signedWords.contains(v) || v.startsWith(QLatin1String("signed")))
        return 1;
    return -1;
}
