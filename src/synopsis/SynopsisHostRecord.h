// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// One analysed host of a synopsis run (a mail exchanger, a web server, the
// host of any query): the section bodies of each of its addresses.
class SynopsisHostRecord
{
public:
    SynopsisHostRecord() = default;
    ~SynopsisHostRecord() = default;

    // Number of addresses the record covers (entries of the routing list).
    int addressCount() const { return int(routingParts.size()); }

    QStringList dnsParts;
    QStringList routingParts;
    QStringList interceptParts;
    QStringList locationParts;
    int selectedAddress = 0;
    bool hasDns = false;
};
