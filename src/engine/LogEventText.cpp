// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LogEventText.h"

#include <QRegularExpression>

namespace {

using Kind = LogEvent::Kind;

// Marked lines hold the style as %1 and the colour as %2; their arguments
// start at %3.
enum class Mark { None, Information, Warning, Error };

struct Line
{
    Kind kind;
    Mark mark;
    const char *text;
};

// clang-format off
constexpr Line lines[] = {
    {Kind::QueryChanged, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> Query %1 was changed to %2")},
    {Kind::DirectStarted, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> <b>Starting whois request: host=%1, port=%2, query=%3</b>")},
    {Kind::DirectCompleted, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> Request completed succesfully")},
    {Kind::SmartStarted, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> <b>Starting smart whois request: query=%1</b>")},
    {Kind::RequestStarted, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> <i>Starting %1 request: host=%2, port=%3, query=%4</i>")},
    {Kind::RequestCompleted, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> <i>Request completed succesfully</i>")},
    {Kind::SocketError, Mark::Error, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Socket error: %3</span>")},
    {Kind::AnswerCutLines, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Answer cut: only the first %3 lines were kept</span>")},
    {Kind::AnswerCutBytes, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Answer cut: only the first %3 bytes were kept</span>")},
    {Kind::AnswerCutTime, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Answer cut: the server had not finished it within the time-out of %3 seconds</span>")},
    {Kind::RedirectNotFollowed, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">The gateway redirected to %3; redirects are not followed, so the gateway's own page is shown</span>")},
    {Kind::CidrRemoved, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> Sorry, CIDR part will be removed from query")},
    {Kind::AsPrefixRemoved, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> Removing ASN prefix, will re-add as necessary")},
    {Kind::IdnConverted, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> International domain name %1 will be asked as %2")},
    {Kind::IdnFailed, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">International domain name %3 has no ASCII form; it is asked as typed</span>")},
    {Kind::RegisteredDomain, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> Asking for %1, the registered domain of %2")},
    {Kind::HandleUnresolvable, Mark::Error, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Unable to determine how to handle request</span>")},
    {Kind::NoRecords, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2\">No records found.</span>")},
    {Kind::ServiceRefused, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">%3 does not serve this query (\"%4\"); that is no answer</span>")},
    {Kind::RetryShorter, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> Trying to remove left part of domain name")},
    {Kind::RdapNotAsked, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> RDAP not asked: no registry holds %1")},
    {Kind::AskingRdap, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> Asking RDAP for %1")},
    {Kind::ProtocolChosen, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> Protocol for %1: %2")},
    {Kind::ProtocolFallback, Mark::Information, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">%3 had nothing for this query; asking %4</span>")},
    {Kind::QueryingFallback, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> Querying fallback server %1")},
    {Kind::Ambiguous, Mark::Error, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Ambiguous query: %3</span>")},
    {Kind::TrashPatternTooCostly, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Trash pattern %3 is too costly on this answer; what it would remove is kept</span>")},
    {Kind::TrashOutOfTime, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Trash removal stopped after %3 seconds; the rest of the answer is kept as it came</span>")},
    {Kind::TrashKeptRecord, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">The trash patterns of %3 would remove every record line of this answer; it is shown unfiltered</span>")},
    {Kind::ReferralPatternTooCostly, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Referral pattern %3 is too costly on this answer and was not used for the rest of it</span>")},
    {Kind::ReferralOutOfTime, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Referral search stopped after %3 seconds: the referral patterns are too slow on this answer</span>")},
    {Kind::ReferralAlreadyAsked, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Referral to %3 not followed: that server was already asked</span>")},
    {Kind::ReferralLimit, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Referral to %3 not followed: a request follows at most %n referrals</span>")},
    {Kind::ReferralFound, Mark::Information, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Referral found: %3</span>")},
    {Kind::DisambiguationTooDeep, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Disambiguation request for %3 not made: requests nest at most %n deep</span>")},
    {Kind::Disambiguation, Mark::Information, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Disambiguation request...</span>")},
    {Kind::RdapBootstrapService, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> RDAP bootstrap names %1 for %2")},
    {Kind::RdapRedirectService, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> No RDAP service known for %1; asking the redirect service %2")},
    {Kind::RdapNoService, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">No RDAP service known for %3</span>")},
    {Kind::RdapRedirect, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> RDAP redirect to %1")},
    {Kind::RdapAnswerCut, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">RDAP answer of %3 cut at its size limit and not shown</span>")},
    {Kind::RdapHttpStatus, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">RDAP service answered with HTTP status %3</span>")},
    {Kind::RdapWaiting, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">%3 answered HTTP %4 and asks to come back in %5 s; waiting, then asking again</span>")},
    {Kind::RdapThrottled, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">%3 refuses to answer for now (HTTP %4, a rate limit)</span>")},
    {Kind::RdapUnusable, Mark::Error, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">%3</span>")},
    {Kind::RdapRegistrarRefused, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Registrar link %3 not followed: only HTTPS addresses are followed</span>")},
    {Kind::RdapRegistrarRecord, Mark::Information, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Registrar RDAP record: %3</span>")},
    {Kind::RdapRegistrarFailed, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Registrar RDAP record not read: %3</span>")},
    {Kind::QueryRefused, Mark::Error, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Query refused, nothing was sent: %3</span>")},
    {Kind::AnsweredLocally, Mark::Information, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Answered without a server: %3</span>")},
    {Kind::AsdotConverted, Mark::None, QT_TRANSLATE_NOOP("LogEventText", "> AS number %1 will be asked as AS%2")},
    {Kind::Stopped, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Request stopped</span>")},
    {Kind::StoredAnswer, Mark::Information, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">Answer to %3 taken from the cache: fetched %4 ago, at %5; nothing was sent</span>")},
    {Kind::NothingStored, Mark::Warning, QT_TRANSLATE_NOOP("LogEventText", "> <span style=\"%1 color: %2;\">No stored answer to %3; nothing was sent</span>")},
};
// clang-format on

constexpr bool tableFollowsKinds()
{
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        if (lines[i].kind != Kind(i))
            return false;
    }
    return std::size(lines) == std::size_t(Kind::NothingStored) + 1;
}
static_assert(tableFollowsKinds(), "one line per kind, in the order of the kinds");

const Line &lineOf(Kind kind)
{
    return lines[std::size_t(kind)];
}

QString translated(const LogEvent &event)
{
    return QCoreApplication::translate("LogEventText", lineOf(event.kind).text, nullptr, event.count);
}

} // namespace

QString LogEventText::html(const LogEvent &event, const LogLineMarker &marker)
{
    QStringList values;
    const Mark mark = lineOf(event.kind).mark;
    if (mark != Mark::None) {
        const LogLineMarker::Kind kind = mark == Mark::Information ? LogLineMarker::Information
            : mark == Mark::Warning                                ? LogLineMarker::Warning
                                                                   : LogLineMarker::Error;
        values << marker.style(kind) << marker.colourName(kind);
    }
    for (const QString &arg : event.args)
        values << arg.toHtmlEscaped();
    return fill(translated(event), values);
}

QString LogEventText::plain(const LogEvent &event)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QStringList values;
    if (lineOf(event.kind).mark != Mark::None)
        values << QString() << QString();
    values << event.args;
    return fill(translated(event).remove(tag), values);
}

QString LogEventText::age(qint64 seconds)
{
    seconds = qMax<qint64>(seconds, 0);
    if (seconds < 60)
        return seconds == 1 ? tr("1 second") : tr("%1 seconds").arg(seconds);
    if (seconds < 3600) {
        const qint64 minutes = seconds / 60;
        return minutes == 1 ? tr("1 minute") : tr("%1 minutes").arg(minutes);
    }
    if (seconds < 2 * 86400) {
        const qint64 hours = seconds / 3600;
        return hours == 1 ? tr("1 hour") : tr("%1 hours").arg(hours);
    }
    return tr("%1 days").arg(seconds / 86400);
}

QString LogEventText::fill(const QString &lineTemplate, const QStringList &values)
{
    QString result;
    result.reserve(lineTemplate.size() + 64);
    const qsizetype size = lineTemplate.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = lineTemplate.at(i);
        if (c == QLatin1Char('%') && i + 1 < size) {
            const int digit = lineTemplate.at(i + 1).digitValue();
            if (digit >= 1 && digit <= values.size()) {
                result += values.at(digit - 1);
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}
