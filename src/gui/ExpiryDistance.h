// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QString>

// How far an expiry lies from today, in the words a person reads at a
// glance: "in 2 years 8 months", "in 12 days", "expires today",
// "expired 3 days ago". Whole years and months first; days only where the
// span is short enough for them to matter.
class ExpiryDistance
{
    Q_DECLARE_TR_FUNCTIONS(ExpiryDistance)
public:
    static QString text(const QDate &today, const QDate &expiry);

    static constexpr int soonDays = 30;
    // Whether an expiry date (ISO 8601, as the facts give it) is within
    // soonDays of today or already past; the colour that marks it.
    static bool isSoon(const QString &expires, const QDate &today);
    static QColor highlightColour();
    // The colour of an expiry already past, apart from one still to come.
    static QColor expiredColour();

private:
    static QString span(const QDate &from, const QDate &to);
};
