// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The name the watch list keeps for what a user typed: the registered domain
// in ASCII and lower case, as the lookups ask it ("www.Exämple.de" is
// "xn--exmple-cua.de"). A name under a suffix the list does not know is kept
// whole.
class WatchedName
{
    Q_DECLARE_TR_FUNCTIONS(WatchedName)
public:
    // Empty, with why set, when the input is no domain name.
    static QString of(const QString &input, QString *why);
};
