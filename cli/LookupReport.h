// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "engine/LookupResult.h"
#include "engine/ResolutionEvents.h"

// What one lookup produced, and its forms on standard output.
class LookupReport
{
public:
    void addLogLine(const QString &plainText) { m_log << plainText; }
    // cut: the time-out or a size cap ended the chunk.
    void addChunk(const QString &server, const QString &text, bool cut = false);
    void addRaw(const QString &raw) { m_raw << raw; }
    void setSynopsis(const QString &text) { m_synopsis = text; }
    // How the lookup ended: its verdict gives the exit status.
    void setResult(const LookupResult &result) { m_result = result; }

    int exitStatus() const;

    // "[NAME]", then the lines without their trailing carriage returns and
    // with no control character but tabs (a terminal would obey them), and
    // a line saying the answer was cut when it was.
    static QByteArray chunkText(const QString &server, const QString &text, bool cut = false);
    static QString cutLine();
    // The answer exactly as received, ending with a line feed.
    static QByteArray rawText(const QString &raw);
    // What --raw writes of an exchange: its bytes as received (the text, in
    // UTF-8, for a stored answer that kept none), ending in a line feed.
    static QByteArray rawBytes(const RawExchange &exchange);
    // One JSON object: query, chunks, log, status (the verdict's name),
    // result (the exit status), from_cache, the facts, and the network error
    // or the refusal, the raw answers and the synopsis when there are any.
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
    QString m_synopsis;
    LookupResult m_result;
};
