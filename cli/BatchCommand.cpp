// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchCommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>

#include <cstdio>
#include <mutex>

#include "BatchProgress.h"
#include "BatchRowFile.h"
#include "CommandLine.h"
#include "Console.h"
#include "ExitStatus.h"
#include "ServerListChoice.h"
#include "batch/BatchInput.h"
#include "batch/BatchRowFormat.h"
#include "batch/BatchRunner.h"
#include "common/AppSettings.h"
#include "config/ServerList.h"
#include "engine/ResolutionOptions.h"
#include "store/AnswerCache.h"
#include "batch/BatchRecords.h"
#include "store/StoreConnection.h"

namespace {

// Input larger than this is no list of queries.
constexpr qint64 maxInputBytes = 256 * 1024 * 1024;

// Puts text on standard error under the program's name and hands the status back, so a caller can
// report and leave in one return. Usage is the default status; failures to write the output pass
// OutputError instead.
int fail(const QString &text, int status = ExitStatus::Usage)
{
    Console::err(QStringLiteral("kestova-whois: %1\n").arg(text));
    return status;
}

// Fills bytes with the whole input and returns true, or sets error and returns false. The name "-"
// stands for standard input, so a file really called that has to be given as "./-".
bool readInput(const QString &name, QByteArray *bytes, QString *error)
{
    QFile file;
    const bool standardInput = name == QLatin1String("-");
    // The comma expression sets the file name before it opens the file; standard input is opened
    // from its C handle and needs no name.
    const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly) : (file.setFileName(name), file.open(QIODevice::ReadOnly));
    if (!opened) {
        *error = BatchCommand::tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(name), file.errorString());
        return false;
    }
    *bytes = file.read(maxInputBytes + 1);
    // The read asked for one byte more than the limit. A file of exactly 256 MiB therefore passes,
    // while a longer one shows itself by that extra byte without being read to its end.
    if (bytes->size() > maxInputBytes) {
        //: %1 a file path, %2 the largest size allowed, in MiB.
        *error = BatchCommand::tr("%1 is larger than %2 MiB.").arg(QDir::toNativeSeparators(name)).arg(maxInputBytes >> 20);
        return false;
    }
    return true;
}

// Rows on standard output keep the order of the input: a row waits until
// every row before it is out.
class OrderedOutput
{
public:
    // Holds the row, then writes out the unbroken stretch that starts at m_next. If rows end as 1,
    // 0, 2, the first call writes nothing, the second writes 0 and 1, and the third writes 2. This
    // relies on positions that count up from 0.
    void add(int position, const QByteArray &row)
    {
        m_waiting.insert(position, row);
        while (!m_waiting.isEmpty() && m_waiting.firstKey() == m_next) {
            Console::out(m_waiting.take(m_next));
            ++m_next;
        }
    }
private:
    QMap<int, QByteArray> m_waiting;
    int m_next = 0;
};

} // namespace

int BatchCommand::run(const CliOptions &given)
{
    CliOptions options = given;
    QByteArray input;
    QString error;
    if (!readInput(options.batchFile, &input, &error))
        return fail(error);
    const QList<BatchItem> items = BatchInput::parse(input);
    // The raw bytes can take up to 256 MiB and are not needed while the lookups run.
    input.clear();

    const std::shared_ptr<const ServerList> list = ServerListChoice::prepare(options, &error);
    if (!list)
        return fail(error);
    // The optional is dereferenced without a test because CommandLine::parse() lets only csv and
    // jsonl through for --format with a batch. A new format has to be added in both places.
    const BatchRowFormat::Kind kind = *BatchRowFormat::fromName(options.format);

    // Rows already in the output file stand; so do items a killed run of
    // the same input and file recorded before it could write their rows.
    QHash<QString, int> queries;
    QHash<QString, int> invalidLines; // as their rows show them, spaces and all
    for (const BatchItem &item : items) {
        if (item.isValid())
            queries.insert(AnswerCache::queryKey(item.query), item.position);
        else
            invalidLines.insert(item.query, item.position);
    }
    const auto positionOf = [&](const QString &query) {
        // Valid queries are matched by their cache key, invalid lines by their exact text. The -1
        // for neither makes load() refuse the file.
        const int position = queries.value(AnswerCache::queryKey(query), -1);
        return position >= 0 ? position : invalidLines.value(query, -1);
    };
    std::unique_ptr<BatchRowFile> file;
    if (!options.outputFile.isEmpty()) {
        file = std::make_unique<BatchRowFile>(options.outputFile, kind);
        // Loading comes before a run is created or the file is opened for writing, so a file with
        // foreign rows is still untouched when the batch gives up.
        if (!file->load(positionOf, &error))
            return fail(error);
    }

    StoreConnection store;
    BatchRecords records(store);
    // The digest of the items and the label together identify a run. The label holds the absolute
    // path, so the same file named from another directory still matches.
    const QString digest = BatchInput::digest(items);
    const QString label = file ? QStringLiteral("kestova-whois:") + QFileInfo(options.outputFile).absoluteFilePath()
                               : QStringLiteral("kestova-whois:-");
    qint64 runId = -1;
    QList<BatchItemResult> recorded;
    if (file) {
        if (const std::optional<BatchRecords::Run> earlier = records.unfinished(label, digest)) {
            runId = earlier->id;
            recorded = records.results(runId);
        }
    }
    // No unfinished run was found, so a new one is recorded. The batch goes on without a record
    // when the store is closed or the record fails; only resuming from the store is lost.
    if (runId < 0 && store.isOpen()) {
        runId = records.create(label, digest, items);
        if (runId < 0)
            Console::err(tr("kestova-whois: the run cannot be kept in the store; it cannot be resumed\n"));
    }

    if (file) {
        for (const BatchItemResult &result : std::as_const(recorded)) {
            // A row already in the file wins over the recorded one. keep() also adds the status,
            // which takes the item off the list of work below.
            if (!file->rows().contains(result.item.position))
                file->keep(result.item.position, BatchRowFormat::row(kind, result), result.result.word());
        }
    }
    QMap<int, QString> statuses = file ? file->statuses() : QMap<int, QString>();
    QList<BatchItem> todo;
    for (const BatchItem &item : items) {
        if (!statuses.contains(item.position))
            todo << item;
    }

    OrderedOutput ordered;
    if (file) {
        // Opening a regular file writes the header and the kept rows first, so it has to follow
        // the keep() calls above for the recovered rows to be on disk before new lookups start.
        if (!file->open(&error))
            return fail(error, ExitStatus::OutputError);
    } else {
        Console::out(BatchRowFormat::header(kind));
    }

    BatchRunner::Options runOptions;
    runOptions.jobs = options.jobs;
    runOptions.intervalMs = options.intervalMs;
    runOptions.refresh = options.refresh;
    runOptions.maxAgeSeconds = AppSettings::intValue(AppSettings::CacheMaxAge);
    runOptions.runId = runId;
    runOptions.useStore = store.isOpen();
    if (!options.serverHost.isEmpty()) {
        runOptions.host = options.serverHost;
        runOptions.port = options.serverPort;
    }
    ResolutionOptions resolution = ResolutionOptions::fromSettings(*list, options.timeoutMs);
    // The command line overrides the settings, but only when --protocol was given.
    if (options.protocol)
        resolution.protocol = *options.protocol;
    BatchRunner runner(list, resolution, runOptions);
    // Kept items count as done from the start: with 100 items and 30 kept rows the progress begins
    // at 30 of 100.
    BatchProgress progress(int(items.size() - todo.size()), int(items.size()));
    bool written = true;
    runner.run(todo, [&](const BatchItemResult &result) {
        const QByteArray row = BatchRowFormat::row(kind, result);
        // Noted whether or not the row can be written, since the exit status is about the answers
        // and write errors are tracked in written.
        statuses.insert(result.item.position, result.result.word());
        // append() stands before "&& written" on purpose: the other way round, one failed write
        // would keep all later rows from being tried.
        if (file)
            written = file->append(result.item.position, row) && written;
        else
            ordered.add(result.item.position, row);
        progress.itemDone();
    });
    progress.finish();
    if (runner.storeFailures() > 0) {
        Console::err(tr("kestova-whois: %n write(s) to the store failed; those results and answers were not kept\n",
                        nullptr, runner.storeFailures()));
    }
    if (file && !file->finish(&error))
        return fail(error, ExitStatus::OutputError);
    if (!written)
        return fail(tr("Not every row could be written to %1.").arg(QDir::toNativeSeparators(options.outputFile)),
                    ExitStatus::OutputError);

    // The statuses cover kept rows as well as new ones, so a resumed batch is judged on the whole
    // input.
    return exitStatusOf(statuses, items.size());
}

int BatchCommand::exitStatusOf(const QMap<int, QString> &statuses, qsizetype items)
{
    // Every item must have come to an answer or a word on the name; where
    // every one failed on the network, the network is what failed.
    bool learned = statuses.size() == items;
    // Without the test for emptiness, a batch with no rows would count as one where every lookup
    // failed.
    bool allFailed = !statuses.isEmpty();
    QMap<QString, int> counts;
    for (const QString &word : statuses) {
        // A word that names no status gives an empty optional. That clears both flags, because an
        // empty optional never equals Failed.
        const std::optional<LookupStatus> status = LookupResult::statusOfWord(word);
        learned = learned && status && lookupStatusLearned(*status);
        allFailed = allFailed && status == LookupStatus::Failed;
        ++counts[word];
    }
    // A complete, learned batch ends here without a summary. An input with no items does too, as 0
    // statuses match 0 items.
    if (learned)
        return ExitStatus::Answered;
    QStringList parts;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        //: One count of the summary after a batch, e.g. "3 registered"; %1 the count,
        //: %2 the status name, which stays English (it is a CSV value).
        parts << tr("%1 %2").arg(count.value()).arg(count.key());
    const QString counted = items == 1 ? tr("kestova-whois: 1 query: %1\n")
                                       //: Summary after a batch; %n the number of queries, %1 the counts, e.g. "3 registered, 1 available".
                                       : tr("kestova-whois: %n queries: %1\n", nullptr, int(items));
    Console::err(counted.arg(parts.join(QStringLiteral(", "))));
    // A network failure needs a row for every item: 3 items with only 2 rows, both failed, give
    // NoAnswer.
    return allFailed && statuses.size() == items ? ExitStatus::NetworkFailure : ExitStatus::NoAnswer;
}
