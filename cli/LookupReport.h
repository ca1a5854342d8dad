// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "facts/Availability.h"

// What one lookup produced, and its forms on standard output.
class LookupReport
{
public:
    void addLogLine(const QString &plainText) { m_log << plainText; }
    // foundNothing: a shown chunk that is a "not found" or empty, as a named
    // server's answer may be; cut: the time-out or a size cap ended it.
    void addChunk(const QString &server, const QString &text, bool foundNothing = false, bool cut = false);
    void addRaw(const QString &raw) { m_raw << raw; }
    void setFailure(int code, const QString &text);
    // The query could not be right and nothing was sent; ends as a usage error.
    void setRefused(const QString &why) { m_refusal = why; }
    void setSynopsis(const QString &text) { m_synopsis = text; }
    // The facts read from the answers; a name found available ends as one
    // without records when no answer shown found anything.
    void setFacts(const QJsonObject &facts, Availability availability)
    {
        m_facts = facts;
        m_available = availability == Availability::Available;
    }

    int exitStatus() const;

    // "[NAME]", then the lines without their trailing carriage returns and
    // with no control character but tabs (a terminal would obey them), and
    // a line saying the answer was cut when it was.
    static QByteArray chunkText(const QString &server, const QString &text, bool cut = false);
    static QString cutLine();
    // The answer exactly as received, ending with a line feed.
    static QByteArray rawText(const QString &raw);
    // One JSON object: query, chunks, log, result (the exit status), and the
    // network error or the refusal, the raw answers and the synopsis when there are any, and
    // the facts.
    QByteArray json(const QString &query, bool withRaw) const;

private:
    struct Chunk
    {
        QString server;
        QString text;
        bool cut = false;
    };
    QList<Chunk> m_chunks;
    QStringList m_raw;
    QStringList m_log;
    bool m_failed = false;
    int m_errorCode = 0;
    QString m_errorText;
    QString m_refusal;
    QString m_synopsis;
    QJsonObject m_facts;
    bool m_available = false;
    bool m_shownRecord = false;
};
