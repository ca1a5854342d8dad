#pragma once

#include <QString>

// A log line of the query worker (an HTML fragment) as plain text: markup
// removed, the few entities the worker writes decoded.
class LogPlainText
{
public:
    static QString fromHtml(const QString &html);
};
