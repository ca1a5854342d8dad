// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

#include "config/ServerElement.h"

// Reads a server list file in one streaming pass into its parts, with the
// limits of ServerListDocument (size, nesting, no document type declaration).
// Gives the same parts a DOM of the file would, at a fraction of the cost.
class ServerListReader
{
public:
    struct Content
    {
        bool hasDate = false;
        QString date;                       // root "datetime"
        std::vector<ServerElement> exact;   // "server" children of the first "exactservers"
        std::vector<ServerElement> masks;   // "server" children of the first "templservers"
        QString notFoundText;               // text of the first "notfoundmasks"
    };

    // False when the document is malformed or refused; content is then untouched.
    static bool read(const QByteArray &data, Content &content, QString *error = nullptr);
    static bool readFile(const QString &path, Content &content, QString *error = nullptr);
};
