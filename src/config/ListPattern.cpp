#include "config/ListPattern.h"

#include <QDebug>

ListPattern::ListPattern(const QString &regex, Mode mode, bool ignoreCase, const char *what)
    : source(regex), what(what)
{
    const QString p = mode == WholeMatch ? QRegularExpression::anchoredPattern(regex) : regex;
    re.setPattern(p);
    if (ignoreCase)
        re.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
    usable = re.isValid();
    if (!usable)
        qWarning().noquote() << QStringLiteral("Server list: skipping invalid %1 pattern \"%2\": %3")
                                    .arg(QLatin1String(what), regex, re.errorString());
}

ListPattern::ListPattern(const ListPattern &other)
    : re(other.re), source(other.source), what(other.what), usable(other.usable),
      disabled(other.disabled.load(std::memory_order_relaxed))
{
}

ListPattern &ListPattern::operator=(const ListPattern &other)
{
    re = other.re;
    source = other.source;
    what = other.what;
    usable = other.usable;
    disabled.store(other.disabled.load(std::memory_order_relaxed), std::memory_order_relaxed);
    return *this;
}

QRegularExpressionMatch ListPattern::match(const QString &subject) const
{
    if (!isUsable())
        return {};
    QRegularExpressionMatch m = re.match(subject);
    // A subject that is not valid UTF-16 fails every pattern; that says
    // nothing about the pattern.
    if (!m.isValid() && subject.isValidUtf16() && !disabled.exchange(true))
        qWarning().noquote()
            << QStringLiteral("Server list: %1 pattern \"%2\" exceeded the matching limit; "
                              "it is disabled until the list is read again")
                   .arg(QLatin1String(what), source);
    return m;
}

bool ListPattern::matches(const QString &subject) const
{
    if (!isUsable())
        return false;
    const QRegularExpressionMatch m = match(subject);
    return m.isValid() && m.hasMatch();
}
