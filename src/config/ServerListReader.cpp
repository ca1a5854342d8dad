// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ServerListReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include "config/ServerListDocument.h"

namespace {

// Turns the bytes of a server list into a ServerListReader::Content in one forward pass over an
// XML token stream, without building a tree. Every token goes through Pass::next(), which tracks
// the nesting depth and records refusals; the other methods recurse on top of it, from the root to
// its sections, to the servers, to their fields. Each of them starts with the reader on a start
// tag and must leave it on the matching end tag, or the callers' depth comparisons go wrong. After
// a refusal or parse error next() keeps returning false, so all the loops unwind by themselves and
// run() reports the reason.
QString tr(const char *text)
{
    return QCoreApplication::translate("ServerListReader", text);
}

class Pass
{
    // The reader's texts, where lupdate files them too.
    Q_DECLARE_TR_FUNCTIONS(ServerListReader)

public:
    explicit Pass(const QByteArray &data) : reader(data)
    {
        // Names are read as written, prefixes included, like the DOM reads them.
        reader.setNamespaceProcessing(false);
    }

    // The error pointer is written without a null check, so the caller must pass a valid one. A
    // refusal recorded in failure takes precedence over the parser's own error text.
    bool run(ServerListReader::Content &content, QString *error)
    {
        while (next()) {
            if (reader.tokenType() == QXmlStreamReader::StartElement) {
                readRoot(content);
                break;
            }
        }
        // The rest must be well-formed too.
        while (next()) {
        }
        if (!failure.isEmpty() || reader.hasError()) {
            *error = failure.isEmpty() ? reader.errorString() : failure;
            return false;
        }
        return true;
    }

private:
    // Advances one token; false at the end or on any error or refusal.
    bool next()
    {
        if (!failure.isEmpty() || reader.atEnd())
            return false;
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            failure = tr("the document has a document type declaration");
            return false;
        case QXmlStreamReader::EntityReference:
            failure = tr("the document refers to an undeclared entity");
            return false;
        case QXmlStreamReader::StartElement:
            // The root has depth 1, and an element at exactly maxDepth is still accepted. This
            // also bounds the recursion in skip().
            if (++depth > ServerListDocument::maxDepth) {
                failure = tr("the document nests too deeply");
                return false;
            }
            return true;
        case QXmlStreamReader::EndElement:
            --depth;
            return true;
        case QXmlStreamReader::Invalid:
            return false;
        default:
            // The end of the document arrives here too; atEnd() is then true, which ends the
            // caller's loop without an error.
            return !reader.atEnd();
        }
    }

    // Reads up to the end of the element just started; its direct children
    // are handed to onChild, which must consume them.
    template <typename F>
    void forChildren(F onChild)
    {
        // With the root just started, level is 1: a start tag at depth 2 is a direct child, and
        // the end tag that brings depth to 0 is the root's own.
        const int level = depth;
        while (next()) {
            if (reader.tokenType() == QXmlStreamReader::EndElement && depth < level)
                return;
            if (reader.tokenType() == QXmlStreamReader::StartElement && depth == level + 1)
                onChild(reader.qualifiedName().toString());
        }
    }

    void skip()
    {
        forChildren([this](const QString &) { skip(); });
    }

    // All text below the element just started, as QDomElement::text() gives it
    // for a document the DOM parser built (which drops white-space-only text).
    QString text()
    {
        QString out;
        const int level = depth;
        while (next()) {
            const QXmlStreamReader::TokenType t = reader.tokenType();
            if (t == QXmlStreamReader::EndElement && depth < level)
                break;
            // White space inside a CDATA section is kept, since it was written deliberately as
            // text.
            if (t == QXmlStreamReader::Characters && (reader.isCDATA() || !reader.isWhitespace()))
                out += reader.text();
        }
        return out;
    }

    ServerElement server()
    {
        ServerElement s;
        for (const QXmlStreamAttribute &a : reader.attributes())
            s.attributes.insert(a.qualifiedName().toString(), a.value().toString());
        forChildren([this, &s](const QString &name) {
            // Read before the duplicate check because the child must be consumed either way. Of
            // two children with the same name, the first one's text is kept.
            const QString t = text();
            if (!s.children.contains(name))
                s.children.insert(name, t);
        });
        return s;
    }

    void servers(std::vector<ServerElement> &out)
    {
        forChildren([this, &out](const QString &name) {
            if (name == QLatin1String("server"))
                out.push_back(server());
            else
                skip();
        });
    }

    // The root's own name is not checked. Only the first section of each name is read; a repeated
    // one is skipped like an unknown element, though it must still be well-formed.
    void readRoot(ServerListReader::Content &content)
    {
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute &a : attributes) {
            if (a.qualifiedName() == QLatin1String("datetime")) {
                content.hasDate = true;
                content.date = a.value().toString();
            }
        }
        bool seenExact = false;
        bool seenMasks = false;
        bool seenNotFound = false;
        forChildren([&](const QString &name) {
            if (name == QLatin1String("exactservers") && !seenExact) {
                seenExact = true;
                servers(content.exact);
            } else if (name == QLatin1String("templservers") && !seenMasks) {
                seenMasks = true;
                servers(content.masks);
            } else if (name == QLatin1String("notfoundmasks") && !seenNotFound) {
                seenNotFound = true;
                content.notFoundText = text();
            } else {
                skip();
            }
        });
    }

    QXmlStreamReader reader;
    QString failure;
    int depth = 0;
};

} // namespace

bool ServerListReader::read(const QByteArray &data, Content &content, QString *error)
{
    QString message;
    QString &why = error ? *error : message;
    why.clear();
    if (data.size() > ServerListDocument::maxFileSize) {
        why = tr("the document is larger than %1 bytes").arg(ServerListDocument::maxFileSize);
        return false;
    }
    // Parsed into a local first, so the caller's content stays untouched when the pass fails
    // halfway.
    Content parsed;
    Pass pass(data);
    if (!pass.run(parsed, &why))
        return false;
    content = std::move(parsed);
    return true;
}

bool ServerListReader::readFile(const QString &path, Content &content, QString *error)
{
    const std::optional<QByteArray> data = ServerListDocument::readFile(path, error);
    return data && read(*data, content, error);
}
