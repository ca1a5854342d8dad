// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/RoutingWhoisExchange.h"

#include "engine/WhoisTransport.h"

int RoutingWhoisExchange::request(const QString &host, quint16 port, const QString &query,
                              int timeoutMs, QString &errorText, int &errorCode,
                              QStringList &lines, const std::atomic_bool *cancel)
{
    lines.clear();
    WhoisTransport::Options options;
    options.timeoutMs = timeoutMs;
    options.maxAnswerBytes = maxAnswerBytes;
    // The routing service reads the application's name on a line of its own.
    options.multiLineQuery = true;
    // The synopsis shows the routing service's words in ASCII, as it always has.
    options.asciiOnly = true;
    if (cancel)
        options.cancelled = [cancel] { return cancel->load(); };
    WhoisTransport::Answer answer;
    const int result = WhoisTransport::simpleRequest(host, port, query, errorText, errorCode, answer, options);
    if (result == 0)
        lines = answer.text.split(QLatin1Char('\n'));
    return result;
}
