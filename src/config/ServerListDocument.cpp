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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // Read one byte more than allowed so that an oversized file is refused
    // without reading all of it.
    const QByteArray data = file.read(maxFileSize + 1);
    return parse(data, doc, error);
}
