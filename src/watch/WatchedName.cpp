// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/WatchedName.h"

#include "common/ControlCharacters.h"
#include "engine/IdnQuery.h"
#include "engine/InputClassifier.h"
#include "engine/RegisteredDomain.h"
#include "engine/ResponseFilters.h"

namespace {

// A domain name is at most 253 characters in ASCII.
constexpr int maxNameLength = 253;

} // namespace

QString WatchedName::of(const QString &input, QString *why)
{
    if (ControlCharacters::contains(input)) {
        *why = tr("the name holds control characters");
        return QString();
    }
    QString name = ResponseFilters::stripUrl(input).trimmed();
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (name.isEmpty()) {
        *why = tr("the name is empty");
        return QString();
    }
    const ClassifiedQuery classified = InputClassifier::classify(name);
    if (classified.kind != ClassifiedQuery::Domain) {
        *why = tr("%1 is no domain name").arg(name);
        return QString();
    }
    QString ascii = classified.query;
    if (IdnQuery::isInternational(ascii))
        ascii = IdnQuery::toAscii(ascii);
    ascii = ascii.toLower();
    if (ascii.isEmpty() || ascii.size() > maxNameLength || ascii.startsWith(QLatin1Char('.'))
        || ascii.contains(QStringLiteral(".."))) {
        *why = tr("%1 is no valid domain name").arg(name);
        return QString();
    }
    const RegisteredDomain::Found registered = RegisteredDomain::of(ascii);
    return registered.domain.isEmpty() ? ascii : registered.domain;
}
