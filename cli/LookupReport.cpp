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

QString withoutCarriageReturn(QStringView line)
{
    return (line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line).toString();
}

} // namespace

void LookupReport::addChunk(const QString &server, const QString &text, bool foundNothing, bool cut)
{
    m_chunks << Chunk{server, text, cut};
    m_shownRecord = m_shownRecord || !foundNothing;
}

void LookupReport::setFailure(int code, const QString &text)
{
    m_failed = true;
    m_errorCode = code;
    m_errorText = text;
}

int LookupReport::exitStatus() const
{
    if (!m_refusal.isEmpty())
        return ExitStatus::Usage;
    if (m_failed)
        return ExitStatus::NetworkFailure;
    return m_chunks.isEmpty() || (m_available && !m_shownRecord) ? ExitStatus::NoAnswer
                                                                 : ExitStatus::Answered;
}

QByteArray LookupReport::chunkText(const QString &server, const QString &text, bool cut)
{
    QString shown = QLatin1Char('[') + server + QStringLiteral("]\n");
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n')))
        shown += withoutCarriageReturn(line) + QLatin1Char('\n');
    if (cut)
        shown += cutLine() + QLatin1Char('\n');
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
        for (const QStringView line : QStringView(chunk.text).split(QLatin1Char('\n')))
            lines.append(ControlCharacters::shown(withoutCarriageReturn(line)));
        QJsonObject shown{{QStringLiteral("server"), ControlCharacters::shown(chunk.server)},
                          {QStringLiteral("lines"), lines}};
        if (chunk.cut)
            shown.insert(QStringLiteral("cut"), true);
        cut = cut || chunk.cut;
        chunks.append(shown);
    }
    QJsonObject object{{QStringLiteral("query"), query},
                       {QStringLiteral("chunks"), chunks},
                       {QStringLiteral("log"), QJsonArray::fromStringList(m_log)},
                       {QStringLiteral("result"), exitStatus()},
                       {QStringLiteral("facts"), m_facts}};
    if (m_failed) {
        object.insert(QStringLiteral("error"),
                      QJsonObject{{QStringLiteral("code"), m_errorCode},
                                  {QStringLiteral("text"), m_errorText}});
    }
    if (!m_refusal.isEmpty())
        object.insert(QStringLiteral("refused"), m_refusal);
    if (cut)
        object.insert(QStringLiteral("cut"), true);
    if (withRaw)
        object.insert(QStringLiteral("raw"), QJsonArray::fromStringList(m_raw));
    // RDAP answers as the JSON they are, beside their text chunks.
    QJsonArray rdap;
    for (const QString &raw : m_raw) {
        QJsonObject document;
        if (RdapRenderer::isRdapDocument(raw, &document))
            rdap.append(document);
    }
    if (!rdap.isEmpty())
        object.insert(QStringLiteral("rdap"), rdap);
    if (!m_synopsis.isNull())
        object.insert(QStringLiteral("synopsis"), m_synopsis);
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}
