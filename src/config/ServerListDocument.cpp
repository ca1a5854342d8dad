// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ServerListDocument.h"

#include <QDomDocument>
#include <QFile>
#include <QCoreApplication>
#include <QXmlStreamReader>

namespace {

// Walks the document once without building anything: refuses a document type
// declaration (its entities can expand a small file enormously) and nesting
// deeper than the list ever needs (the DOM is built and freed recursively).
bool prescan(const QByteArray &data, QString *error)
{
    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            *error = QCoreApplication::translate("ServerListDocument", "the document has a document type declaration");
            return false;
        case QXmlStreamReader::StartElement:
            if (++depth > ServerListDocument::maxDepth) {
                *error = QCoreApplication::translate("ServerListDocument", "the document nests too deeply");
                return false;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::EntityReference:
            *error = QCoreApplication::translate("ServerListDocument", "the document refers to an undeclared entity");
            return false;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        *error = reader.errorString();
        return false;
    }
    return true;
}

} // namespace

bool ServerListDocument::parse(const QByteArray &data, QDomDocument &doc, QString *error)
{
    QString message;
    QString &why = error ? *error : message;
    why.clear();
    if (data.size() > maxFileSize) {
        why = QCoreApplication::translate("ServerListDocument", "the document is larger than %1 bytes").arg(maxFileSize);
        return false;
    }
    if (!prescan(data, &why))
        return false;
    QDomDocument parsed(QStringLiteral("orvalisconfig"));
    int line = 0;
    int column = 0;
    if (!parsed.setContent(data, &why, &line, &column)) {
        why = QCoreApplication::translate("ServerListDocument", "line %1, column %2: %3").arg(line).arg(column).arg(why);
        return false;
    }
    doc = parsed;
    return true;
}

bool ServerListDocument::load(const QString &path, QDomDocument &doc, QString *error)
{
    const std::optional<QByteArray> data = readFile(path, error);
    return data && parse(*data, doc, error);
}

std::optional<QByteArray> ServerListDocument::readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    // No more than the file holds: a buffer of the largest size allowed
    // would cost every start its pages.
    const qint64 limit = maxFileSize + 1;
    const qint64 size = file.size();
    return file.read(size > 0 ? qMin(size + 1, limit) : limit);
}
