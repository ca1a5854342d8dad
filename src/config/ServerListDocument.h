// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QDomDocument;

// Parses a server list into a DOM with the limits a downloaded file needs:
// bounded size and nesting depth, and no document type declaration (entity
// expansion lets a small file grow to tens of millions of characters).
class ServerListDocument
{
public:
    static constexpr qint64 maxFileSize = 16 * 1024 * 1024;
    static constexpr int maxDepth = 32;

    // True when data is a well-formed document within the limits; doc then
    // holds it. On failure error (when given) says why.
    static bool parse(const QByteArray &data, QDomDocument &doc, QString *error = nullptr);
    static bool load(const QString &path, QDomDocument &doc, QString *error = nullptr);
    // The bytes of the list file at path: one more than allowed at most, so
    // that an oversized file is refused without reading all of it. None,
    // with error filled (when given), when the file cannot be read.
    static std::optional<QByteArray> readFile(const QString &path, QString *error = nullptr);
};
