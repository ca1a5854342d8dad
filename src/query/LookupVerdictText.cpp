// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/LookupVerdictText.h"

#include <QStringList>

#include "engine/LookupResult.h"

QString LookupVerdictText::statusLine(const LookupResult &result)
{
    QString line;
    switch (result.status) {
    case LookupStatus::Answered:
        //: The status bar after a lookup; %1 the host name of the server that answered.
        line = result.server.isEmpty() ? tr("Answered") : tr("Answered by %1").arg(result.server);
        break;
    //: The status bar after a lookup; %1 the registry's words or "the registry holds no such name".
    case LookupStatus::Available: line = tr("No match: %1").arg(result.error.isEmpty() ? tr("the registry holds no such name") : result.error); break;
    case LookupStatus::Reserved: line = tr("Reserved: the registry withholds the name"); break;
    case LookupStatus::Local: line = tr("Answered locally: special-use space, nobody was asked"); break;
    //: The status bar after a lookup; %1 why it failed, e.g. "whois.example: host not found".
    case LookupStatus::Failed: line = tr("Failed: %1").arg(result.failureText()); break;
    case LookupStatus::NoService: line = tr("No service: no server answers for this query"); break;
    //: The status bar after a lookup; %1 the server's words or the reason it refused (a rate limit).
    case LookupStatus::Throttled: line = tr("Refused for now: %1").arg(result.error); break;
    case LookupStatus::Stopped: line = tr("Stopped"); break;
    //: The status bar; %1 why the query was not sent (e.g. it is no valid name).
    case LookupStatus::Refused: line = tr("Not sent: %1").arg(result.error); break;
    }
    if (result.fromCache)
        //: The status bar when the answer came from the store; %1 one of the lines above.
        line = tr("%1 (a stored answer)").arg(line);
    // One line, whatever a server's error text held.
    return line.simplified();
}

QString LookupVerdictText::cutText()
{
    return tr("The answer above was cut before its end: the time-out or a size limit ended it.");
}

QString LookupVerdictText::noAnswerText(const LookupResult &result)
{
    QStringList lines;
    switch (result.status) {
    case LookupStatus::Answered:
    case LookupStatus::Local: return QString();
    case LookupStatus::Available:
        lines << tr("No match: %1.").arg(result.error.isEmpty() ? tr("the registry holds no such name or object")
                                                                : result.error);
        break;
    case LookupStatus::Reserved: lines << tr("The registry withholds this name: it is reserved, blocked or premium."); break;
    case LookupStatus::Failed:
        lines << tr("No answer came.");
        for (const LookupResult::ServerFailure &failure : result.failures) {
            lines << (failure.server.isEmpty() ? failure.why
                                               //: A failed step in the lookup's summary; %1 a server's host name, %2 why it failed.
                                               : tr("%1: %2").arg(failure.server, failure.why));
        }
        if (result.failures.isEmpty() && !result.error.isEmpty())
            lines << result.error;
        lines << tr("Check the network connection, the proxy settings, and whether the server is up, then try again.");
        break;
    case LookupStatus::NoService:
        lines << tr("No server answers for this query: the server list names none for it.")
              << tr("Choose a server in the Server box, or set a fallback server in the preferences.");
        break;
    case LookupStatus::Throttled:
        lines << tr("No answer: %1.").arg(result.error)
              << tr("The server limits how often it may be asked. Try again in a few minutes.");
        break;
    case LookupStatus::Stopped: lines << tr("The lookup was stopped before an answer came."); break;
    case LookupStatus::Refused: lines << tr("The query was not sent: %1").arg(result.error); break;
    }
    return lines.join(QLatin1Char('\n'));
}
