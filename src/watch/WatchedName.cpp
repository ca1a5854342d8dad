// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/WatchedName.h"

#include <QRegularExpression>

#include "common/ControlCharacters.h"
#include "engine/IdnQuery.h"
#include "engine/InputClassifier.h"
#include "engine/InputValidator.h"
#include "engine/RegisteredDomain.h"
#include "engine/ResponseFilters.h"

namespace {

// A domain name is at most 253 characters in ASCII.
constexpr int maxNameLength = 253;
// What a message shows of a refused name: enough to recognise it.
constexpr int shownLength = 80;

QString shown(const QString &name)
{
    return name.size() <= shownLength ? name : name.left(shownLength) + QChar(0x2026);
}

// What a user typed, as the name it stands for: a web address as its host,
// a pasted "example.com/path" without its path. Nothing else is taken
// apart: "a:b.com" is no way to write b.com, and stays as it is to be refused.
QString nameIn(const QString &typed)
{
    static const QRegularExpression webAddress(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    QString name = typed.trimmed();
    if (webAddress.match(name).hasMatch())
        name = ResponseFilters::stripUrl(name).trimmed();
    else if (const qsizetype slash = name.indexOf(QLatin1Char('/')); slash > 0)
        name.truncate(slash);
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name;
}

// What is wrong with the labels of a name in ASCII: letters, digits and
// hyphens only, no hyphen at either end of a label, and an "xn--" label
// must be the punycode of a valid international label.
QString labelProblem(const QString &ascii, const QString &typed)
{
    for (const QString &label : ascii.split(QLatin1Char('.'))) {
        if (label.isEmpty())
            return WatchedName::tr("%1 is no valid domain name: it has an empty label").arg(shown(typed));
        for (const QChar c : label) {
            const bool ldh = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
            if (!ldh) {
                //: %1 the name as typed, %2 the character that is not allowed.
                return WatchedName::tr("%1 is no valid domain name: \"%2\" is not allowed in a domain name")
                    .arg(shown(typed), c);
            }
        }
        if (label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-')))
            return WatchedName::tr("%1 is no valid domain name: a label starts or ends with a hyphen")
                .arg(shown(typed));
        if (!IdnQuery::isValidAceLabel(label))
            //: %1 the name as typed, %2 the label (xn--...) that does not decode.
            return WatchedName::tr("%1 is no valid domain name: %2 is no valid international label")
                .arg(shown(typed), label);
    }
    return QString();
}

} // namespace

QString WatchedName::of(const QString &input, QString *why)
{
    if (ControlCharacters::contains(input)) {
        *why = tr("the name holds control characters");
        return QString();
    }
    const QString name = nameIn(input);
    if (name.isEmpty()) {
        *why = tr("the name is empty");
        return QString();
    }
    // The same refusals as a lookup's (label and name lengths, ...).
    if (const QString problem = InputValidator::problem(name); !problem.isEmpty()) {
        *why = problem;
        return QString();
    }
    const ClassifiedQuery classified = InputClassifier::classify(name);
    if (classified.kind != ClassifiedQuery::Domain) {
        *why = tr("%1 is no domain name").arg(shown(name));
        return QString();
    }
    QString ascii = classified.query;
    if (IdnQuery::isInternational(ascii))
        ascii = IdnQuery::toAscii(ascii);
    ascii = ascii.toLower();
    if (ascii.isEmpty() || ascii.size() > maxNameLength) {
        *why = tr("%1 is no valid domain name").arg(shown(name));
        return QString();
    }
    if (const QString problem = labelProblem(ascii, name); !problem.isEmpty()) {
        *why = problem;
        return QString();
    }
    const RegisteredDomain::Found registered = RegisteredDomain::of(ascii);
    return registered.domain.isEmpty() ? ascii : registered.domain;
}
