// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The routing service's answer for one address, read into the values the
// synopsis shows. Every value taken from the answer is HTML-escaped here, so
// an answer cannot add markup or links to the page.
class RoutingReport
{
public:
    // mapRecord and address become parameters of the map link.
    static RoutingReport fromAnswer(const QStringList &lines, const QString &mapRecord,
                                       const QString &address);

    // The ROUTING body for address (escaped here).
    QString routingSentence(const QString &address) const;
    // The INTERCEPT body.
    QString interceptSentence() const;

    // Escaped HTML texts; the defaults stand when the service gave nothing.
    QString originAs = QStringLiteral("0");
    QString prefix = QStringLiteral("Unknown");
    QString orgName = QStringLiteral("Unknown");
    // The LOCATION body; empty when the answer held no place.
    QString locationBody;
};
