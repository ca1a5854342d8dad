/*
 * Answers each resource request from its type alone; the requested URL is never looked at.
 */
#include "engine/InertTextDocument.h"

#include "common/UntrustedMarkup.h"

InertTextDocument::InertTextDocument(QObject *parent)
    : QTextDocument(parent)
{
}

QVariant InertTextDocument::loadResource(int type, const QUrl &name)
{
    Q_UNUSED(name);
    return UntrustedMarkup::placeholder(type);
}
