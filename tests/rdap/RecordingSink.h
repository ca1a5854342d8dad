/*
 * Collects what an RDAP lookup reports so that a test can compare it afterwards: starts, lines and
 * marked lines become strings in one log, which keeps their order to each other, while raw texts
 * and answers go to lists of their own.
 */
#pragma once

#include <QPair>
#include <QStringList>

#include "engine/RdapLookup.h"

// Keeps everything an RDAP lookup reports, in order.
class RecordingSink : public RdapSink
{
public:
    QStringList log;
    QStringList raws;
    QList<QPair<QString, QStringList>> answers;

    void requestStarted(const QString &host, int port, const QString &query) override
    {
        log.append(QStringLiteral("start %1:%2 %3").arg(host).arg(port).arg(query));
    }
    void line(const QString &html) override { log.append(html); }
    void marked(Kind kind, const QString &lineTemplate, const QString &text) override
    {
        // Indexed by the value of kind, so the words must stand in the enumerators' order.
        static const char *names[] = {"info", "warning", "error"};
        QString filled = lineTemplate.arg(QString(), QString());
        // A null text leaves a %3 in the template as it is; an empty one replaces it with nothing.
        if (!text.isNull())
            filled = lineTemplate.arg(QString(), QString(), text);
        log.append(QLatin1String(names[kind]) + QLatin1Char(' ') + filled);
    }
    void raw(const QString &text) override { raws.append(text); }
    void answer(const QString &server, const QStringList &lines) override { answers.append({server, lines}); }

    bool logContains(const QString &part) const
    {
        for (const QString &l : log)
            if (l.contains(part))
                return true;
        return false;
    }
};
