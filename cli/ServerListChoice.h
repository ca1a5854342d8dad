// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

struct CliOptions;
class ServerList;

// The server list a run asked for with --config, in place of the user's list.
class ServerListChoice
{
    Q_DECLARE_TR_FUNCTIONS(ServerListChoice)
public:
    // The list in the file; null when it cannot be read, with error one line.
    static std::shared_ptr<const ServerList> load(const QString &path, QString *error);
    // The list options ask for (--config, else the user's). As in the window,
    // an exclusive fallback server takes every request that names no
    // server: then options' server becomes the fallback. Null, with error
    // set, when the list asked for cannot be used.
    static std::shared_ptr<const ServerList> prepare(CliOptions &options, QString *error);
    // For a query to the server options name: only the part of the list that
    // query reads (see ServerList::readForServer). Null, with error set, as
    // for load().
    static std::shared_ptr<const ServerList> forServer(const CliOptions &options, QString *error);
    // prepare() for routing query alone: for a domain name only the part of
    // the list that routing it reads (see ServerList::readForDomain), else
    // the whole list.
    static std::shared_ptr<const ServerList> prepareToRoute(CliOptions &options, const QString &query,
                                                            QString *error);

private:
    // list, with options' server set to an exclusive fallback server.
    static std::shared_ptr<const ServerList> withFallback(std::shared_ptr<const ServerList> list,
                                                          CliOptions &options);
    static QString cannotUse(const QString &path, const QString &why);
};
