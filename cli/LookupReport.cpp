// SPDX-License-Identifier: GPL-3.0-or-later
#include "LookupReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/RdapRenderer.h"

#include "ExitStatus.h"

namespace {

QString withoutCarriageReturn(QStringView line)
{
    return (line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line).toString();
}

} // namespace

void LookupReport::addChunk(const QString &server, const QString &text)
{
    m_chunks << Chunk{server, text};
}

int LookupReport::exitStatus() const
{
    return ExitStatus::of(m_result.status);
}

QByteArray LookupReport::chunkText(const QString &server, const QString &text)
{
    QString shown = QLatin1Char('[') + server + QStringLiteral("]\n");
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n')))
        shown += withoutCarriageReturn(line) + QLatin1Char('\n');
    return shown.toUtf8();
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
    for (const Chunk &chunk : m_chunks) {
        QJsonArray lines;
        for (const QStringView line : QStringView(chunk.text).split(QLatin1Char('\n')))
            lines.append(withoutCarriageReturn(line));
        chunks.append(QJsonObject{{QStringLiteral("server"), chunk.server},
                                  {QStringLiteral("lines"), lines}});
    }
    QJsonObject object{{QStringLiteral("query"), query},
                       {QStringLiteral("chunks"), chunks},
                       {QStringLiteral("log"), QJsonArray::fromStringList(m_log)},
                       {QStringLiteral("status"), m_result.statusName()},
                       {QStringLiteral("result"), exitStatus()},
                       {QStringLiteral("from_cache"), m_result.fromCache},
                       {QStringLiteral("facts"), m_result.facts}};
    if (m_result.status == LookupStatus::Failed) {
        object.insert(QStringLiteral("error"),
                      QJsonObject{{QStringLiteral("code"), m_result.outcome.errorCode},
                                  {QStringLiteral("text"), m_result.error}});
    }
    if (m_result.status == LookupStatus::Refused)
        object.insert(QStringLiteral("refused"), m_result.error);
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
