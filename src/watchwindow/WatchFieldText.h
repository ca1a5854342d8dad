// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The watch list's fields and values as the window shows them: a field by
// its name in words ("Name servers", not "nameservers"), a date as a short
// date of the locale, anything else as it is.
class WatchFieldText
{
    Q_DECLARE_TR_FUNCTIONS(WatchFieldText)
public:
    static QString label(const QString &field);
    static QString value(const QString &field, const QString &value);
};
