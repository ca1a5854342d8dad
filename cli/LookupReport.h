// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What one lookup produced, and its forms on standard output.
class LookupReport
{
public:
    void addLogLine(const QString &plainText) { m_log << plainText; }
    void addChunk(const QString &server, const QString &text);
    void addRaw(const QString &raw) { m_raw << raw; }
    void setFailure(int code, const QString &text);
    void setSynopsis(const QString &text) { m_synopsis = text; }

    int exitStatus() const;

    // "[NAME]", then the lines without their trailing carriage returns.
    static QByteArray chunkText(const QString &server, const QString &text);
    // The answer exactly as received, ending with a line feed.
    static QByteArray rawText(const QString &raw);
    // One JSON object: query, chunks, log, result (the exit status), and the
    // network error, the raw answers and the synopsis when there are any.
    QByteArray json(const QString &query, bool withRaw) const;

private:
    struct Chunk
    {
        QString server;
        QString text;
    };
    QList<Chunk> m_chunks;
    QStringList m_raw;
    QStringList m_log;
    bool m_failed = false;
    int m_errorCode = 0;
    QString m_errorText;
    QString m_synopsis;
};
