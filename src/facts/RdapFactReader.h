// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>

#include "facts/AnswerFacts.h"

class FactLabels;

// The facts of one RDAP answer: a domain, an IP network or an autonomous
// system object. Events give the dates, entities by role the registrar, the
// registrant and the abuse contact (from their vCards), and the registrar's
// IANA id its public ids. Lists and nesting are bounded as in RdapRenderer.
class RdapFactReader
{
public:
    static constexpr int maxDepth = 4;
    static constexpr int maxListItems = 100;

    // server is the host that answered, for a network's registry.
    static AnswerFacts read(const QJsonObject &object, const QString &server, const FactLabels &labels);
};
