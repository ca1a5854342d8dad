// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// One message of a Qt Linguist catalogue (.ts) as the tests read it.
struct CatalogueMessage
{
    QString context;
    QString source;
    QString comment; // the disambiguation: part of the message's identity
    // Decides where the text is read from: directly inside the translation element when false,
    // from its numerusform children when true.
    bool numerus = false;
    bool unfinished = false;
    QStringList translations; // one, or one per plural form

    // Identity for matching one catalogue against another. The \x1f separators keep the parts
    // apart, so "ab" with "c" and "a" with "bc" give different keys.
    QString key() const { return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment; }
    QString name() const
    {
        // The two-argument arg() fills both places in one pass, so a "%1" inside the source text
        // stays as it is.
        return QStringLiteral("[%1] %2").arg(context, comment.isEmpty() ? source : source + QStringLiteral(" (") + comment + QLatin1Char(')'));
    }
};

// The messages of a catalogue, or nothing with error set.
inline QList<CatalogueMessage> readCatalogue(const QString &path, QString *error)
{
    // On success error is left untouched, so callers pass in an empty string and test it
    // afterwards.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<CatalogueMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts afresh with the latest context name, so nothing carries over from the
            // previous message.
            message = CatalogueMessage{context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), false, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // readElementText() raises an error on child elements, so plural forms are left for
            // the loop to reach.
            if (!message.numerus)
                message.translations << xml.readElementText();
            // Source and comment must come before this point; plural forms are then added to the
            // stored copy.
            messages << message;
        } else if (name == QLatin1String("numerusform")) {
            messages.last().translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    // A parse error discards the messages read before it too.
    return xml.hasError() ? QList<CatalogueMessage>() : messages;
}
