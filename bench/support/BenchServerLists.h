// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "config/ServerListLocation.h"

// The set-up of a benchmark that reads server lists: test-mode settings under
// the benchmarks' name, and the list locations moved into a temporary folder
// so that start-up provisioning never touches a real list. Create it first
// thing in main, in place of the application object.
class BenchServerLists
{
public:
    BenchServerLists(int &argc, char **argv)
        : m_app(enterTestMode(argc), argv)
    {
        QCoreApplication::setApplicationName(QStringLiteral("KestovaPro-bench"));
        ServerListLocation::overridePaths(filePath(QStringLiteral("user.xml")), QString(),
                                          filePath(QStringLiteral("none.xml")));
    }

    // A file in the temporary folder.
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    static int &enterTestMode(int &argc)
    {
        QStandardPaths::setTestModeEnabled(true);
        return argc;
    }

    QCoreApplication m_app;
    QTemporaryDir m_dir;
};
