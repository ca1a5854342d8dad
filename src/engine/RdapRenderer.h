// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// An RDAP answer (JSON) as readable text lines in the manner of a WHOIS
// answer: the object's names and handles, registrar, dates, status, name
// servers, entities with their roles, vCard names, e-mails and phones, then
// remarks and notices. What the server sent is hostile: a text that is not
// JSON gives an error text, every level of nesting, every list and every
// string is bounded, and control characters never reach the lines.
class RdapRenderer
{
    Q_DECLARE_TR_FUNCTIONS(RdapRenderer)
public:
    static constexpr int maxDepth = 4;          // entities inside entities
    static constexpr int maxListItems = 100;    // entries shown of any one list
    static constexpr int maxLines = 5000;
    static constexpr int maxValueLength = 1000; // characters of one value

    struct Result
    {
        bool ok = false;       // false: `lines` holds the error text
        QStringList lines;
        QString objectClass;   // "domain", "ip network", "autnum", "entity", ...
        QJsonObject object;    // the parsed answer, when ok
    };

    static Result render(const QByteArray &json);

    // Whether a raw answer is an RDAP document (a JSON object that names its
    // object class, RDAP conformance or an RDAP error); object receives it.
    static bool isRdapDocument(const QString &raw, QJsonObject *object);

    // The registrar's RDAP record of a domain that a thin registry points to:
    // the first "related" link of type application/rdap+json (or whose address
    // names a domain object), on the object or on its registrar entity.
    static QUrl relatedLink(const QJsonObject &object);
};
