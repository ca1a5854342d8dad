// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

struct CliOptions;
class orvalisConfig;

// Loads the server list a run asked for with --config into a configuration,
// in place of the user's list.
class ServerListChoice
{
    Q_DECLARE_TR_FUNCTIONS(ServerListChoice)
public:
    // True when the file was read; otherwise error holds one line.
    static bool load(orvalisConfig &config, const QString &path, QString *error);
    // The list options ask for (--config, else the user's). As in the window,
    // an exclusive fallback server takes every request that names no
    // server: then options' server becomes the fallback.
    static bool prepare(orvalisConfig &config, CliOptions &options, QString *error);
};
