// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// One analysed host of a synopsis run: the section bodies of each of its
// addresses. Despite the name it also serves queries that are not e-mail
// addresses.
class SynopsisByEmail
{
public:
    SynopsisByEmail() = default;
    ~SynopsisByEmail() = default;

    // Number of addresses the record covers (entries of the routing list).
    int addressCount() const { return int(routingParts.size()); }

    QStringList dnsParts;
    QStringList routingParts;
    QStringList interceptParts;
    QStringList locationParts;
    int selectedAddress = 0;
    bool hasDns = false;
};
