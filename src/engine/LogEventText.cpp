// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LogEventText.h"

namespace {

using Kind = LogEvent::Kind;
using Tone = LogEventText::Tone;

// One row of the table below. It holds only literals and enumerators, so the whole table is a
// compile-time constant that the assertion after it can examine.
struct Line
{
    // Read only by tableFollowsKinds(); at run time a row is found by its position, not by this
    // field.
    Kind kind;
    Tone tone;
    // The untranslated template. QT_TRANSLATE_NOOP marks it for the translation tools but leaves
    // the literal as it is, and translated() later uses it as the key. Its context there must stay
    // "LogEventText", as in the rows.
    const char *text;
};

// clang-format off
constexpr Line lines[] = {
    {Kind::QueryChanged, Tone::Plain, QT_TRANSLATE_NOOP("LogEventText", "Query %1 was changed to %2")},
    {Kind::DirectStarted, Tone::Heading, QT_TRANSLATE_NOOP("LogEventText", "Starting whois request: host=%1, port=%2, query=%3")},
    {Kind::DirectCompleted, Tone::Plain, QT_TRANSLATE_NOOP("LogEventText", "Request completed succesfully")},
    {Kind::SmartStarted, Tone::Heading, QT_TRANSLATE_NOOP("LogEventText", "Starting smart whois request: query=%1")},
    {Kind::RequestStarted, Tone::Step, QT_TRANSLATE_NOOP("LogEventText", "Starting %1 request: host=%2, port=%3, query=%4")},
    {Kind::RequestCompleted, Tone::Step, QT_TRANSLATE_NOOP("LogEventText", "Request completed succesfully")},
    {Kind::SocketError, Tone::Error, QT_TRANSLATE_NOOP("LogEventText", "Socket error: %1")},
    {Kind::AnswerCutLines, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "Answer cut: only the first %1 lines were kept")},
    {Kind::AnswerCutBytes, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "Answer cut: only the first %1 bytes were kept")},
    {Kind::AnswerCutTime, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "Answer cut: the server had not finished it within the time-out of %1 seconds")},
    {Kind::RedirectNotFollowed, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "The gateway redirected to %1; redirects are not followed, so the gateway's own page is shown")},
    {Kind::CidrRemoved, Tone::Plain, QT_TRANSLATE_NOOP("LogEventText", "Sorry, CIDR part will be removed from query")},
    {Kind::AsPrefixRemoved, Tone::Plain, QT_TRANSLATE_NOOP("LogEventText", "Removing ASN prefix, will re-add as necessary")},
    {Kind::IdnConverted, Tone::Plain, QT_TRANSLATE_NOOP("LogEventText", "International domain name %1 will be asked as %2")},
    {Kind::IdnFailed, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "International domain name %1 has no ASCII form; it is asked as typed")},
    {Kind::RegisteredDomain, Tone::Plain, QT_TRANSLATE_NOOP("LogEventText", "Asking for %1, the registered domain of %2")},
    {Kind::HandleUnresolvable, Tone::Error, QT_TRANSLATE_NOOP("LogEventText", "Unable to determine how to handle request")},
    {Kind::NoRecords, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "No records found.")},
    {Kind::ServiceRefused, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "%1 does not serve this query (\"%2\"); that is no answer")},
    {Kind::RetryShorter, Tone::Plain, QT_TRANSLATE_NOOP("LogEventText", "Trying to remove left part of domain name")},
    {Kind::RdapNotAsked, Tone::Plain, QT_TRANSLATE_NOOP("LogEventText", "RDAP not asked: no registry holds %1")},
    {Kind::AskingRdap, Tone::Plain, QT_TRANSLATE_NOOP("LogEventText", "Asking RDAP for %1")},
    {Kind::ProtocolChosen, Tone::Plain, QT_TRANSLATE_NOOP("LogEventText", "Protocol for %1: %2")},
    {Kind::ProtocolFallback, Tone::Information, QT_TRANSLATE_NOOP("LogEventText", "%1 had nothing for this query; asking %2")},
    {Kind::ProtocolFailed, Tone::Error, QT_TRANSLATE_NOOP("LogEventText", "%1 failed: %2; asking %3")},
    {Kind::QueryingFallback, Tone::Plain, QT_TRANSLATE_NOOP("LogEventText", "Querying fallback server %1")},
    {Kind::Ambiguous, Tone::Error, QT_TRANSLATE_NOOP("LogEventText", "Ambiguous query: %1")},
    {Kind::TrashPatternTooCostly, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "Trash pattern %1 is too costly on this answer; what it would remove is kept")},
    {Kind::TrashOutOfTime, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "Trash removal stopped after %1 seconds; the rest of the answer is kept as it came")},
    {Kind::TrashKeptRecord, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "The trash patterns of %1 would remove every record line of this answer; it is shown unfiltered")},
    {Kind::ReferralPatternTooCostly, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "Referral pattern %1 is too costly on this answer and was not used for the rest of it")},
    {Kind::ReferralOutOfTime, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "Referral search stopped after %1 seconds: the referral patterns are too slow on this answer")},
    {Kind::ReferralAlreadyAsked, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "Referral to %1 not followed: that server was already asked")},
    {Kind::ReferralLimit, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "Referral to %1 not followed: a request follows at most %n referrals")},
    {Kind::ReferralFound, Tone::Information, QT_TRANSLATE_NOOP("LogEventText", "Referral found: %1")},
    {Kind::DisambiguationTooDeep, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "Disambiguation request for %1 not made: requests nest at most %n deep")},
    {Kind::Disambiguation, Tone::Information, QT_TRANSLATE_NOOP("LogEventText", "Disambiguation request...")},
    {Kind::RdapBootstrapService, Tone::Plain, QT_TRANSLATE_NOOP("LogEventText", "RDAP bootstrap names %1 for %2")},
    {Kind::RdapRedirectService, Tone::Plain, QT_TRANSLATE_NOOP("LogEventText", "No RDAP service known for %1; asking the redirect service %2")},
    {Kind::RdapNoService, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "No RDAP service known for %1")},
    {Kind::RdapRedirect, Tone::Plain, QT_TRANSLATE_NOOP("LogEventText", "RDAP redirect to %1")},
    {Kind::RdapAnswerCut, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "RDAP answer of %1 cut at its size limit and not shown")},
    {Kind::RdapHttpStatus, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "RDAP service answered with HTTP status %1")},
    {Kind::RdapWaiting, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "%1 answered HTTP %2 and asks to come back in %3 s; waiting, then asking again")},
    {Kind::RdapThrottled, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "%1 refuses to answer for now (HTTP %2, a rate limit)")},
    {Kind::RdapUnusable, Tone::Error, QT_TRANSLATE_NOOP("LogEventText", "%1")},
    {Kind::RdapRegistrarRefused, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "Registrar link %1 not followed: %2")},
    {Kind::RdapRegistrarRecord, Tone::Information, QT_TRANSLATE_NOOP("LogEventText", "Registrar RDAP record: %1")},
    {Kind::RdapRegistrarFailed, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "Registrar RDAP record not read: %1")},
    {Kind::QueryRefused, Tone::Error, QT_TRANSLATE_NOOP("LogEventText", "Query refused, nothing was sent: %1")},
    {Kind::AnsweredLocally, Tone::Information, QT_TRANSLATE_NOOP("LogEventText", "Answered without a server: %1")},
    {Kind::AsdotConverted, Tone::Plain, QT_TRANSLATE_NOOP("LogEventText", "AS number %1 will be asked as AS%2")},
    {Kind::Stopped, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "Request stopped")},
    {Kind::StoredAnswer, Tone::Information, QT_TRANSLATE_NOOP("LogEventText", "Answer to %1 taken from the cache: fetched %2 ago, at %3; nothing was sent")},
    {Kind::NothingStored, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "No stored answer to %1; nothing was sent")},
    {Kind::ReferralRefused, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "Referral to %1 not followed: %2")},
    {Kind::RedirectRefused, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "Redirect refused: from %1 to %2: %3")},
    {Kind::RdapUnavailable, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "%1 answered HTTP %2: the service is unavailable for now")},
    {Kind::RdapPlainHttp, Tone::Warning, QT_TRANSLATE_NOOP("LogEventText", "%1 cannot be reached over HTTPS (%2); asking it over plain HTTP: the answer comes unencrypted")},
};
// clang-format on

constexpr bool tableFollowsKinds()
{
    // Row i must hold the kind whose value is i. This relies on the kinds counting up from 0
    // without gaps, and it catches a row that is swapped, doubled or left out in the middle.
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        if (lines[i].kind != Kind(i))
            return false;
    }
    // The loop cannot notice rows missing at the end, so the number of rows is compared with the
    // last kind. A kind added after RdapPlainHttp needs its row in the table and must take the
    // place of RdapPlainHttp in this line.
    return std::size(lines) == std::size_t(Kind::RdapPlainHttp) + 1;
}
// lineOf() depends on this: with the order proven at compile time, a kind can serve directly as an
// index.
static_assert(tableFollowsKinds(), "one line per kind, in the order of the kinds");

// There is no range check, so kind must be one of the declared enumerators. The reference points
// into the constant table and stays valid for the whole run.
const Line &lineOf(Kind kind)
{
    return lines[std::size_t(kind)];
}

// Looks the template up in the language installed now, so a language change affects the next call.
// The count picks the plural form and replaces %n, as in "a request follows at most %n referrals";
// the numbered markers are left for fill(). As this happens before any value is inserted, a "%n"
// inside a value stays as it is.
QString translated(const LogEvent &event)
{
    return QCoreApplication::translate("LogEventText", lineOf(event.kind).text, nullptr, event.count);
}

} // namespace

LogEventText::Tone LogEventText::tone(LogEvent::Kind kind)
{
    return lineOf(kind).tone;
}

// The values are passed apart from the event, so a caller can hand in altered forms of event.args,
// for example with markup, and still get the same translated sentence. They must keep the order of
// the arguments, since %1 takes the first.
QString LogEventText::words(const LogEvent &event, const QStringList &values)
{
    return fill(translated(event), values);
}

QString LogEventText::plain(const LogEvent &event)
{
    // The tone is not expressed here; a caller that needs it asks tone() with the same kind.
    return QStringLiteral("> ") + words(event, event.args);
}

QString LogEventText::age(qint64 seconds)
{
    // A negative age, such as a clock set back can produce, is told as "0 seconds".
    seconds = qMax<qint64>(seconds, 0);
    // The singular has its own text because "%n seconds" without a loaded translation would read
    // "1 seconds". Minutes and hours are handled in the same way.
    if (seconds < 60)
        //: A span of time in the log, e.g. how long a server asked to be left alone.
        return seconds == 1 ? tr("1 second") : tr("%n seconds", nullptr, int(seconds));
    // Division drops the remainder, so an age is never rounded up: 119 seconds is "1 minute" and
    // 3599 is "59 minutes".
    if (seconds < 3600) {
        const qint64 minutes = seconds / 60;
        return minutes == 1 ? tr("1 minute") : tr("%n minutes", nullptr, int(minutes));
    }
    // Hours go on up to two days: 86400 seconds is "24 hours" and 172799 is "47 hours". Days
    // therefore start at 2, and the last line needs no singular.
    if (seconds < 2 * 86400) {
        const qint64 hours = seconds / 3600;
        return hours == 1 ? tr("1 hour") : tr("%n hours", nullptr, int(hours));
    }
    return tr("%n days", nullptr, int(seconds / 86400));
}

QString LogEventText::fill(const QString &lineTemplate, const QStringList &values)
{
    QString result;
    // The extra 64 characters are room for the values and merely save reallocations; longer values
    // still fit, as the string grows.
    result.reserve(lineTemplate.size() + 64);
    const qsizetype size = lineTemplate.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = lineTemplate.at(i);
        // A '%' that ends the template has no digit after it and is copied as it stands.
        if (c == QLatin1Char('%') && i + 1 < size) {
            const int digit = lineTemplate.at(i + 1).digitValue();
            // digitValue() gives -1 for a character that is no digit, and 0 is no marker either. A
            // marker beyond the values fails here too and is copied unchanged. Only one digit is
            // read, so "%10" is the first value followed by "0".
            if (digit >= 1 && digit <= values.size()) {
                result += values.at(digit - 1);
                // Steps over the digit, while the loop itself steps over the '%'. The inserted
                // value is never scanned: with the values "a%2" and "b", the template "%1 failed:
                // %2" gives "a%2 failed: b", where chained arg() calls would have put "b" into the
                // first value as well.
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}
