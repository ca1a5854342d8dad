// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/LookupResult.h"

// One distinct query of a batch. position counts the distinct queries of the
// input from 0, in the order of their first appearance.
struct BatchItem
{
    int position = 0;
    QString query; // as it is asked; for an invalid line, the line as it is shown
    QString error; // why the line is no query; empty for a query
    bool isValid() const { return error.isEmpty(); }
};

// A batch item as it ended.
struct BatchItemResult
{
    BatchItem item;
    LookupResult result;
    bool fromCache = false;
    int attempts = 0; // lookups made; 0 for an invalid line or a stored answer
};
