// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>

#include <cstdlib>

#include "BatchCommand.h"
#include "CommandLine.h"
#include "Console.h"
#include "DataAgeNotice.h"
#include "ExitStatus.h"
#include "ExpiryCheckCommand.h"
#include "ExpiryCheckCommandLine.h"
#include "ExplainCommand.h"
#include "LookupSession.h"
#include "SearchCommand.h"
#include "TerminalPrompt.h"
#include "WatchCommand.h"
#include "common/AppSettings.h"
#include "common/Translations.h"
#include "net/ProxyChoice.h"
#include "net/ProxyPassword.h"
#include "store/StoreConnection.h"
#include "store/StoreFile.h"

namespace {

// A database that had to be moved aside is said once; without one, lookups
// go on without the answer cache and the history.
void reportStore(const StoreFile::Prepared &store)
{
    if (!store.notice.isEmpty())
        Console::err(QStringLiteral("kestova-whois: %1\n").arg(store.notice));
    if (!store.ok)
        Console::err(QStringLiteral("kestova-whois: %1\n").arg(store.error));
}

} // namespace

int main(int argc, char **argv)
{
    // One run matches each list pattern a few times on short answers:
    // compiling the patterns to machine code would cost far more than it saves.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", "0");
    QCoreApplication app(argc, argv);
    // The window's identity, so that both read the same settings.
    QCoreApplication::setOrganizationName(QStringLiteral("BRONSK"));
    QCoreApplication::setOrganizationDomain(AppSettings::vendorDomain());
    QCoreApplication::setApplicationName(QStringLiteral("KestovaPro"));
    AppSettings::protectFile();
    // Messages and --help in the user's language, chosen as other
    // command-line tools choose theirs; a run that writes data (JSON, CSV)
    // drops the catalogues again below, once its options are known.
    Translations::install(Translations::choose(Translations::fromEnvironment(QProcessEnvironment::systemEnvironment())));

    // The monitoring plugin mode reads its options as plugins do.
    if (ExpiryCheckCommandLine::wanted(QCoreApplication::arguments())) {
        ExpiryCheckCommandLine plugin;
        switch (plugin.parse(QCoreApplication::arguments())) {
        case ExpiryCheckCommandLine::ShowHelp:
            Console::out(plugin.helpText());
            return Console::finish(ExitStatus::Answered);
        case ExpiryCheckCommandLine::UsageError:
            Console::out(QStringLiteral("DOMAIN UNKNOWN - %1 (try --check-expiry NAME --help)\n")
                             .arg(plugin.errorText()));
            return ExpiryVerdict::Unknown;
        case ExpiryCheckCommandLine::Run:
            break;
        }
        const int status = Console::finish(ExpiryCheckCommand::run(plugin.options()));
        std::_Exit(status);
    }

    CommandLine commandLine;
    switch (commandLine.parse(QCoreApplication::arguments())) {
    case CommandLine::ShowHelp:
        Console::out(commandLine.helpText());
        return Console::finish(ExitStatus::Answered);
    case CommandLine::ShowVersion:
        Console::out(CommandLine::versionText() + QLatin1Char('\n'));
        return Console::finish(ExitStatus::Answered);
    case CommandLine::UsageError:
        Console::err(QStringLiteral("kestova-whois: %1 (try --help)\n").arg(commandLine.errorText()));
        return ExitStatus::Usage;
    case CommandLine::Run:
        break;
    }

    const CliOptions &options = commandLine.options();
    if (options.writesData())
        Translations::install(QString());
    DataAgeNotice::sayWhenOutdated();
    switch (options.mode) {
    case CliOptions::Explain:
        return Console::finish(ExplainCommand::run(options));
    case CliOptions::Lookup:
    case CliOptions::Batch:
    case CliOptions::Watch:
    case CliOptions::Search:
        break;
    }

    // Every connection of the run goes through the proxy, if there is one.
    // Its password, when its user has none in the keyring or
    // KESTOVA_PROXY_PASSWORD, is asked on the terminal, once.
    ProxyPassword::setAsker([](const QString &proxy, const QString &notice) {
        return TerminalPrompt::askSecret(QStringLiteral("kestova-whois: %1").arg(notice),
                                         TerminalPrompt::tr("Password for %1: ").arg(proxy));
    });
    QString proxyError;
    const std::optional<QNetworkProxy> proxy = ProxyChoice::choose(options.proxy, &proxyError);
    if (!proxy) {
        Console::err(QStringLiteral("kestova-whois: %1\n").arg(proxyError));
        return ExitStatus::Usage;
    }
    ProxyChoice::apply(*proxy);

    // The answer cache and the history.
    if (options.mode == CliOptions::Batch) {
        reportStore(StoreFile::prepare(StoreFile::defaultPath()));
        return Console::finish(BatchCommand::run(options));
    }
    if (options.mode == CliOptions::Search) {
        reportStore(StoreFile::prepare(StoreFile::defaultPath()));
        return Console::finish(SearchCommand::run(options));
    }
    if (options.mode == CliOptions::Watch) {
        reportStore(StoreFile::prepare(StoreFile::defaultPath()));
        return Console::finish(WatchCommand::run(options));
    }
    // One connection for the lookup, which also prepares the file; the
    // preparation's result, kept, is only read back here.
    StoreConnection store;
    reportStore(StoreFile::prepare(StoreFile::defaultPath()));

    LookupSession session(options, store);
    QString error;
    if (!session.prepare(&error)) {
        Console::err(QStringLiteral("kestova-whois: %1\n").arg(error));
        return ExitStatus::Usage;
    }
    const int status = Console::finish(session.run());
    // The output is flushed and every write of the store committed: freeing
    // the list's records, the facts tables and Qt's objects one by one would
    // only delay the exit. The store's connection is left open on purpose:
    // closing the last one copies the write-ahead log into the database and
    // waits for the disk four times; left open, the log stays for the next
    // connection to read, and SQLite copies it in when it has grown.
    std::_Exit(status);
}
