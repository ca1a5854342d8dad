// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The "services" array of an RDAP bootstrap file, each service as its two
// lists of strings. IANA's files are plain JSON (ASCII, strings without
// escapes, objects and arrays only): those are read here directly, for a
// fraction of what building a JSON document costs. Any other file goes
// through the JSON reader, with the same result.
class BootstrapServices
{
public:
    struct Service
    {
        // [[entries...], [urls...]]; false for any other value.
        bool pairOfLists = false;
        // A value that is no string stands as a null string.
        QStringList entries;
        QStringList urls;
        friend bool operator==(const Service &, const Service &) = default;
    };

    // The services of data; an empty list when its object has no
    // "services" array or an empty one. Null, with why filled, when data is
    // no JSON object.
    static std::optional<QList<Service>> read(const QByteArray &data, QString *why);
    // The same for plain JSON only; null for anything else, whether it reads
    // as JSON or not.
    static std::optional<QList<Service>> readPlain(QByteArrayView data);
    // The same through the JSON reader.
    static std::optional<QList<Service>> readJson(const QByteArray &data, QString *why);
};
