// SPDX-License-Identifier: GPL-3.0-or-later
// The small readers of what comes from outside, one target for all of them:
// the first byte picks the reader (a letter of the table below, any other
// byte by its value), the rest is its input. Each checks what its reader
// promises of anything it accepts.
#include <QBuffer>
#include <QHash>
#include <QHostAddress>

#include <cstdlib>

#include "BatchRowFile.h"
#include "FuzzSupport.h"
#include "config/RdapBootstrap.h"
#include "config/ServerListReader.h"
#include "config/ServerListRecords.h"
#include "engine/RefusalAnswer.h"
#include "engine/RetryAfter.h"
#include "engine/ThrottledAnswer.h"
#include "query/AnswerLinks.h"
#include "store/StoredAnswer.h"
#include "update/VersionChecker.h"
#include "update/VersionReply.h"

namespace {

void check(bool promise)
{
    if (!promise)
        std::abort();
}

// An HTTP "Retry-After" value: a wait within a week, never a negative one.
void retryAfter(const QByteArray &input)
{
    const std::optional<qint64> wait = RetryAfter::waitMs(input, 1'800'000'000'000);
    check(!wait || (*wait >= 0 && *wait <= qint64(7) * 24 * 3600 * 1000));
}

// A refusal's line is a line of the answer; after a NUL, a table of the
// shipped form.
void refusal(const QByteArray &input)
{
    const auto [answer, table] =
        KestovaFuzz::split(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
    const QString text = QString::fromUtf8(answer);
    const QString line = RefusalAnswer::refusingLine(text);
    check(line.isEmpty() || (text.trimmed().size() <= RefusalAnswer::maxLength && text.contains(line)));
    if (!table.isEmpty()) {
        const QRegularExpressionMatch match = RefusalAnswer::tableLines(table).match(text);
        check(!match.hasMatch() || match.capturedEnd() <= text.size());
    }
}

void throttled(const QByteArray &input)
{
    const QString text = QString::fromUtf8(input);
    check(!ThrottledAnswer::matches(text) || text.trimmed().size() <= ThrottledAnswer::maxLength);
}

// A bootstrap file as the updater fetches it, tried as each registry; what
// it reads answers lookups with web addresses only.
void bootstrap(const QByteArray &input)
{
    for (int r = 0; r < RdapBootstrap::registryCount; ++r) {
        const auto registry = RdapBootstrap::Registry(r);
        RdapBootstrap table;
        const bool read = table.read(registry, input);
        check(read == RdapBootstrap::isValid(registry, input));
        check(read == table.has(registry));
        if (!read)
            continue;
        QList<QUrl> urls = table.forDomain(QStringLiteral("example.com"));
        urls += table.forDomain(QStringLiteral("a.b.example.xn--p1ai"));
        urls += table.forAddress(QHostAddress(QStringLiteral("192.0.2.1")));
        urls += table.forAddress(QHostAddress(QStringLiteral("2001:db8::1")));
        urls += table.forAsn(64496);
        for (const QUrl &url : urls) {
            const QString scheme = url.scheme().toLower();
            check(scheme == QLatin1String("https") || scheme == QLatin1String("http"));
            RdapBootstrap::whoisHostOf(url);
        }
    }
}

// The server list's disk cache: records of a damaged entry are refused, and
// what is accepted is exactly what writing them gives. Input that starts as
// XML is a list whose records make the round trip.
void diskCache(const QByteArray &input)
{
    if (input.startsWith('<')) {
        ServerListReader::Content content;
        if (!ServerListReader::read(input, content))
            return;
        const ServerListRecords records = ServerListRecords::fromContent(content);
        ServerListRecords back;
        check(back.fromBytes(records.toBytes()) && back == records);
        return;
    }
    ServerListRecords records;
    if (records.fromBytes(input))
        check(records.toBytes() == input);
    ServerListRecords one;
    one.fromBytesForServer(input, QStringLiteral("whois.example.net"));
}

// A stored answer's events (QDataStream): what reads writes again, and the
// same again reads as the same.
void storedAnswer(const QByteArray &input)
{
    StoredAnswer answer;
    if (!StoredAnswer::decodeEvents(input, &answer.events))
        return;
    const QByteArray again = answer.encodedEvents();
    QList<StoredAnswer::Event> back;
    check(StoredAnswer::decodeEvents(again, &back) && back.size() == answer.events.size());
    for (qsizetype i = 0; i < back.size(); ++i)
        check(back.at(i).text == answer.events.at(i).text &&
              back.at(i).verdict == answer.events.at(i).verdict);
}

// The output file of a batch read back to go on with it: the second byte
// picks CSV or JSON Lines; every row kept belongs to a query of the input.
void batchResume(const QByteArray &input)
{
    if (input.isEmpty())
        return;
    const auto kind = (input.at(0) & 1) ? BatchRowFormat::Kind::JsonLines : BatchRowFormat::Kind::Csv;
    QByteArray bytes = input.mid(1);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    QHash<QString, int> positions;
    BatchRowFile file(QStringLiteral("rows"), kind);
    QString error;
    const bool read = file.read(
        device,
        [&positions](const QString &query) {
            if (query.isEmpty() || query.size() > 255)
                return -1;
            return int(positions.insert(query, int(positions.size())).value());
        },
        &error);
    check(read || !error.isEmpty());
    for (const QByteArray &row : file.rows())
        check(row.endsWith('\n') && row.count('\n') == 1);
}

// The version check's reply: a release named on a line of its own, cut to size.
void versionReply(const QByteArray &input)
{
    const std::optional<VersionReply> reply = VersionReply::read(input);
    if (!reply)
        return;
    check(!reply->version.isEmpty() && reply->version.size() <= VersionReply::maxLineBytes);
    check(reply->build.size() <= VersionReply::maxLineBytes);
    VersionChecker::isNewer(reply->version, reply->build);
}

// Links found in an answer: http and mailto only, in order, within the text.
void links(const QByteArray &input)
{
    const QString text = QString::fromUtf8(input);
    AnswerLinks::added(text.toHtmlEscaped());
    qsizetype end = 0;
    for (const AnswerLinks::Link &link : AnswerLinks::inPlainText(text)) {
        check(link.start >= end && link.length > 0 && link.start + link.length <= text.size());
        check(link.href.startsWith(QLatin1String("http://")) ||
              link.href.startsWith(QLatin1String("mailto:")));
        end = link.start + link.length;
    }
}

struct Reader
{
    char letter;
    void (*read)(const QByteArray &input);
};

constexpr Reader readers[] = {
    {'r', retryAfter},   {'f', refusal},     {'t', throttled},    {'b', bootstrap}, {'c', diskCache},
    {'s', storedAnswer}, {'o', batchResume}, {'v', versionReply}, {'l', links},
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    KestovaFuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const Reader *picked = &readers[data[0] % std::size(readers)];
    for (const Reader &reader : readers)
        if (reader.letter == char(data[0]))
            picked = &reader;
    picked->read(KestovaFuzz::bytes(data + 1, size - 1));
    return 0;
}
