// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the answers tell about an autonomous system; empty strings are values
// not found.
struct AsFacts
{
    QString number; // "AS64500"
    QString name;
    QString organisation;
    QString country;
    QString abuseEmail;
};
