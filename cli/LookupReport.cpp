// SPDX-License-Identifier: GPL-3.0-or-later
#include "LookupReport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "common/ControlCharacters.h"
#include "engine/RdapRenderer.h"

#include "ExitStatus.h"

namespace {

// Drops one carriage return at most, and returns a copy that does not depend on the text the view
// points into.
QString withoutCarriageReturn(QStringView line)
{
    return (line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line).toString();
}

} // namespace

void LookupReport::addChunk(const QString &server, const QString &text, bool cut)
{
    m_chunks << Chunk{server, text, cut};
}

int LookupReport::exitStatus() const
{
    // A malformed answer is no network failure: the server was reached and read.
    if (m_result.status == LookupStatus::Failed
        && m_result.outcome.failure == ResolutionOutcome::Failure::Unreadable)
        return ExitStatus::Unreadable;
    // Every other status maps directly; json() writes this same number as "result", so both forms
    // agree.
    return ExitStatus::of(m_result.status);
}

QByteArray LookupReport::chunkText(const QString &server, const QString &text, bool cut)
{
    // "a\r\nb" from server x becomes "[x]", "a" and "b" on lines of their own. Empty parts are
    // kept, so text that already ends in a line feed gains an empty last line.
    QString shown = QLatin1Char('[') + server + QStringLiteral("]\n");
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n')))
        shown += withoutCarriageReturn(line) + QLatin1Char('\n');
    if (cut)
        shown += cutLine() + QLatin1Char('\n');
    // Control characters are handled after assembly, so the server's name is covered as well as
    // its text.
    return ControlCharacters::shown(shown).toUtf8();
}

QString LookupReport::cutLine()
{
    return QCoreApplication::translate("LookupReport",
                                       "[the answer was cut before its end: the time-out or a size limit ended it]");
}

QByteArray LookupReport::rawText(const QString &raw)
{
    QByteArray bytes = raw.toUtf8();
    // Added only when missing; an empty answer becomes a single line feed.
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    return bytes;
}

QByteArray LookupReport::rawBytes(const RawExchange &exchange)
{
    // Stored bytes win over the text because encoding the text again as UTF-8 need not give back
    // what the server sent.
    if (exchange.bytes.isEmpty())
        return rawText(exchange.text);
    QByteArray bytes = exchange.bytes;
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    return bytes;
}

QByteArray LookupReport::json(const QString &query, bool withRaw) const
{
    QJsonArray chunks;
    bool cut = false;
    for (const Chunk &chunk : m_chunks) {
        QJsonArray lines;
        // The carriage return must go before the control characters are handled, or it would no
        // longer be found at the line's end.
        for (const QStringView line : QStringView(chunk.text).split(QLatin1Char('\n')))
            lines.append(ControlCharacters::shown(withoutCarriageReturn(line)));
        QJsonObject shown{{QStringLiteral("server"), ControlCharacters::shown(chunk.server)},
                          {QStringLiteral("lines"), lines}};
        // "cut" is written only when true, here and for the whole object, so readers must take its
        // absence as false.
        if (chunk.cut)
            shown.insert(QStringLiteral("cut"), true);
        cut = cut || chunk.cut;
        chunks.append(shown);
    }
    QJsonObject object{{QStringLiteral("query"), query},
                       {QStringLiteral("chunks"), chunks},
                       {QStringLiteral("log"), QJsonArray::fromStringList(m_log)},
                       {QStringLiteral("status"), m_result.statusName()},
                       {QStringLiteral("result"), exitStatus()},
                       {QStringLiteral("from_cache"), m_result.fromCache},
                       {QStringLiteral("facts"), m_result.facts}};
    // Only a failed lookup gets "error" and only a refused one "refused"; a throttled lookup is
    // told by its status and result.
    if (m_result.status == LookupStatus::Failed) {
        object.insert(QStringLiteral("error"),
                      QJsonObject{{QStringLiteral("code"), m_result.outcome.errorCode},
                                  {QStringLiteral("text"), m_result.error}});
    }
    if (m_result.status == LookupStatus::Refused)
        object.insert(QStringLiteral("refused"), m_result.error);
    if (cut)
        object.insert(QStringLiteral("cut"), true);
    // Unlike the chunk lines, these strings are not passed through ControlCharacters; JSON's own
    // escaping carries them.
    if (withRaw)
        object.insert(QStringLiteral("raw"), QJsonArray::fromStringList(m_raw));
    // RDAP answers as the JSON they are, beside their text chunks.
    QJsonArray rdap;
    // Runs whether or not withRaw is set, so RDAP documents appear without --raw too. Answers that
    // are not RDAP documents are skipped.
    for (const QString &raw : m_raw) {
        QJsonObject document;
        if (RdapRenderer::isRdapDocument(raw, &document))
            rdap.append(document);
    }
    if (!rdap.isEmpty())
        object.insert(QStringLiteral("rdap"), rdap);
    // Tests for null, not empty: a synopsis that was set but has no text still gets its key.
    if (!m_synopsis.isNull())
        object.insert(QStringLiteral("synopsis"), m_synopsis);
    // The compact form has no line breaks, so each report is exactly one line of output.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}
