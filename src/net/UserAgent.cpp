// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/UserAgent.h"

#include <QSysInfo>

#include "common/Version.h"

namespace {

// Builds the User-Agent text from the program's version numbers and a token for the operating
// system. text() reads the system's values and osToken() formats them, passing both through
// tokenPart(), which drops unwanted characters and cuts each to 32. Each form is a local static,
// which C++ initialises once even when several threads ask first.
QString tokenPart(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if ((c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('.') || c == QLatin1Char('_')
            || c == QLatin1Char('-'))
            out += c;
    }
    return out.left(32);
}

} // namespace

QString UserAgent::text(bool compact)
{
    // Each form is built once, when first asked for: QSysInfo reads a file
    // for every value, and callers live in several threads.
    static const QString productType = QSysInfo::productType();
    static const QString productVersion = QSysInfo::productVersion();
    if (compact) {
        static const QString shortForm = QStringLiteral("Kesvo%1.%2").arg(majorversion).arg(minorversion)
            + QStringLiteral(".%1").arg(buildnumber) + QLatin1Char(' ')
            + osToken(productType, productVersion, true);
        return shortForm;
    }
    static const QString full = QStringLiteral("Kesvo/%1.%2 ").arg(majorversion).arg(minorversion)
        + osToken(productType, productVersion, false) + QStringLiteral(" Build: %1").arg(buildnumber);
    return full;
}

QString UserAgent::osToken(const QString &productType, const QString &productVersion, bool compact)
{
    QString name = tokenPart(productType);
    // Checked after filtering, since a text of nothing but dropped characters ends up empty; the
    // fallback also makes name[0] below valid.
    if (name.isEmpty() || name.compare(QLatin1String("unknown"), Qt::CaseInsensitive) == 0)
        name = QStringLiteral("Linux");
    name[0] = name[0].toUpper();
    QString version = tokenPart(productVersion);
    if (version.isEmpty() || version.compare(QLatin1String("unknown"), Qt::CaseInsensitive) == 0)
        version = QStringLiteral("Unknown");
    // ubuntu and 22.04 give Ubuntu22.04 when compact, Ubuntu/22.04 otherwise.
    return compact ? name + version : name + QLatin1Char('/') + version;
}
