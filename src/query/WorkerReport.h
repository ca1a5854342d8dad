// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>

#include "engine/LookupResult.h"

// One thing a query window's worker tells its window, made in the worker
// thread and delivered queued, in the order things happened. Log lines come
// as the window's HTML; answers and raw text as the resolution gave them.
struct WorkerReport
{
    enum class Kind {
        LogLine,           // text: a line of the log, as HTML
        AskingServer,      // server: the host a request is about to ask
        ServerAskedToWait, // server; number: the seconds it asked to wait
        Answer,            // server, text: an answer to show
        Raw,               // server, text: an exchange as it came off the wire
        LookupEnded,       // result: what the request came to
        Failed,            // number: the socket error code; text: why
        Finished,          // the request is over, stopped or not
    };

    Kind kind = Kind::LogLine;
    QString server;
    QString text;
    int number = 0;
    LookupResult result;
};

Q_DECLARE_METATYPE(WorkerReport)
