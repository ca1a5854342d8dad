// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include "engine/ResolutionEvents.h"
#include "facts/AnswerFacts.h"

class FactLabels;

// Reads facts from what one resolution reports: every answer chunk, shown or
// not, as WHOIS text, except that a chunk rendered from an RDAP answer is read
// from that answer's JSON (the raw exchange that came before it from the same
// server). The result combines them as FactMerger does.
class FactCollector
{
public:
    explicit FactCollector(const FactLabels &labels);

    // The query, which names a domain whose answers do not.
    void setQuery(const QString &query) { m_query = query; }
    void addExchange(const RawExchange &exchange);
    void addChunk(const AnswerChunk &chunk);

    AnswerFacts facts() const;

private:
    const FactLabels &m_labels;
    QString m_query;
    QHash<QString, QJsonObject> m_rdapByServer; // RDAP answers awaiting their chunk
    QList<AnswerFacts> m_answers;
    bool m_unencrypted = false;
};
