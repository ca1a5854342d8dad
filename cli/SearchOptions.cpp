// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchOptions.h"

#include "CommandLine.h"
#include "namesearch/NameCandidates.h"
#include "namesearch/NameSearchRowFormat.h"

namespace {

// Declares the command-line options of a name search and turns their parsed values into
// CliOptions. The names below are shared by the declaration and the reading, so that the two
// cannot drift apart. isSearch() and anyOtherSet() let a caller tell a search from stray search
// options before apply() reads and checks the values. apply() stops at the first problem and
// returns its text, which leaves options partly filled; they are fit for use only when the
// returned text is empty.
const QString search = QStringLiteral("search");
const QString tlds = QStringLiteral("tlds");
const QString prefix = QStringLiteral("prefix");
const QString suffix = QStringLiteral("suffix");
const QString onlyAvailable = QStringLiteral("only-available");
const QString noDns = QStringLiteral("no-dns");

} // namespace

QList<QCommandLineOption> SearchOptions::options()
{
    return {
        QCommandLineOption(search,
                           tr("Ask under which TLDs each LABEL (comma-separated) is still free; rows "
                              "stream as they come. Exits with 0 when some name is available, else 1."),
                           tr("LABELS")),
        QCommandLineOption(tlds,
                           tr("The TLDs of a search: a preset (popular, the default; tech; country; "
                              "generic; all; or one of your own) or a list such as com,net,org."),
                           tr("PRESET|LIST")),
        QCommandLineOption(prefix, tr("Also search each label with these prefixes, as in get,try."),
                           tr("LIST")),
        QCommandLineOption(suffix, tr("Also search each label with these suffixes, as in hub,ly."),
                           tr("LIST")),
        QCommandLineOption(onlyAvailable, tr("Show only the names of a search that are available.")),
        QCommandLineOption(noDns,
                           tr("Ask the registry of every name of a search; without it, a name with "
                              "name servers in the DNS counts as registered and its registry is not asked.")),
    };
}

bool SearchOptions::isSearch(const QCommandLineParser &parser)
{
    return parser.isSet(search);
}

bool SearchOptions::anyOtherSet(const QCommandLineParser &parser)
{
    return parser.isSet(tlds) || parser.isSet(prefix) || parser.isSet(suffix) || parser.isSet(onlyAvailable)
        || parser.isSet(noDns);
}

QString SearchOptions::apply(const QCommandLineParser &parser, CliOptions *options)
{
    options->mode = CliOptions::Search;
    // Words outside the option's value are refused, not added to the labels: "--search shop store"
    // leaves "store" as a positional argument and ends here.
    if (!parser.positionalArguments().isEmpty())
        return tr("--search takes its labels as its value, not as a query.");
    // These names are declared elsewhere, and QCommandLineParser knows an option only once it has
    // been added, so a rename there must be repeated here. The first one in this order that is set
    // is the one named in the message.
    for (const char *other : {"batch", "watch", "output", "raw", "json", "facts", "synopsis", "explain", "server"}) {
        if (parser.isSet(QString::fromLatin1(other)))
            return tr("--search cannot be combined with --%1.").arg(QString::fromLatin1(other));
    }
    options->searchLabels = NameCandidates::split(parser.value(search));
    if (options->searchLabels.isEmpty())
        return tr("--search needs at least one label.");
    // Without --tlds the value already in options stays. An option given with nothing but spaces
    // is an error, so it does not quietly turn into that default.
    if (parser.isSet(tlds)) {
        options->searchTlds = parser.value(tlds).trimmed();
        if (options->searchTlds.isEmpty())
            return tr("--tlds is empty.");
    }
    options->searchPrefixes = NameCandidates::split(parser.value(prefix));
    options->searchSuffixes = NameCandidates::split(parser.value(suffix));
    options->onlyAvailable = parser.isSet(onlyAvailable);
    // The option is worded as a refusal and the field as a permission, hence the negation:
    // --no-dns makes dnsPrecheck false.
    options->dnsPrecheck = !parser.isSet(noDns);
    // Overwrites whatever format options held, so a search without --format is written as text.
    options->format = QStringLiteral("text");
    if (parser.isSet(QStringLiteral("format"))) {
        options->format = parser.value(QStringLiteral("format"));
        // SearchCommand::run() dereferences fromName()'s result unchecked and depends on this
        // test.
        if (!NameSearchRowFormat::fromName(options->format))
            return tr("The format of a search must be text, csv, jsonl or json.");
    }
    return QString();
}
