/*
 * Strips tags before decoding entities, so that an escaped angle bracket survives as text.
 */
#include "LogPlainText.h"

#include <QRegularExpression>

#include "common/HtmlEntities.h"

QString LogPlainText::fromHtml(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.remove(tag);
    return HtmlEntities::decode(text);
}
