// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The User-Agent this program sends with every HTTP request.
class UserAgent
{
public:
    // "Kesvo/2.0 <os> Build: 317" or, compact, "Kesvo2.0.317 <os>".
    static QString text(bool compact);
    // The operating-system part for a product type and version as QSysInfo
    // reports them; only letters, digits, '.', '_' and '-' survive.
    static QString osToken(const QString &productType, const QString &productVersion, bool compact);
};
