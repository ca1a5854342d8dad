// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "facts/AnswerFacts.h"

// One set of facts from the answers of one resolution, in the order they came.
// Of a domain, the first record is the registry's (the head of the referral
// chain): its values win, and later records (the registrar's) fill what it
// leaves out. Of a network or an AS, the last answer is the most specific
// (the registry a referral led to) and wins. A record anywhere makes the name
// registered; otherwise reserved, then "not found", then a refusal decide.
class FactMerger
{
public:
    static AnswerFacts merge(const QList<AnswerFacts> &answers);
};
