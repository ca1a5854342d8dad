// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "facts/AnswerFacts.h"

class FactLabels;

// The facts of one WHOIS answer, read through the table's labels whatever
// registry wrote it. What a record says comes first: an answer that holds a
// domain's record is registered even if some line of it reads like a "not
// found" text.
class WhoisFactReader
{
public:
    // server names the answer's source, for a network whose answer names no
    // registry.
    static AnswerFacts read(const QString &text, const QString &server, const FactLabels &labels);
};
