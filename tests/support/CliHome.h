// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// What one run of kestova-whois did.
struct CliRun
{
    int status = -1; // -1: it did not end in time; -2: it crashed
    QByteArray out;
    QByteArray err;
};

// A private home for runs of kestova-whois: settings, data (its store of
// answers and history) and cache folders of its own, so it never reads or
// writes the user's.
class CliHome
{
public:
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // The settings the program reads: the window's organisation and name.
    QString settingsFile() const { return filePath(QStringLiteral("config/BRONSK/KestovaPro.conf")); }

    // Points process at this home.
    void prepare(QProcess &process) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), filePath(QStringLiteral("etc")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), filePath(QStringLiteral("cache")));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // English, whatever the machine's locale, unless a test names one.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        for (auto it = environment.cbegin(); it != environment.cend(); ++it)
            env.insert(it.key(), it.value());
        process.setProcessEnvironment(env);
    }

    CliRun run(const QStringList &arguments, const QByteArray &input = QByteArray(), int timeoutMs = 30000) const
    {
        QProcess process;
        prepare(process);
        process.start(QStringLiteral(KESTOVA_WHOIS_PATH), arguments);
        if (!input.isEmpty())
            process.write(input);
        process.closeWriteChannel();
        CliRun result;
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    // Variables set for every run, over the machine's (LANG, for one).
    QHash<QString, QString> environment;

private:
    QTemporaryDir m_dir;
};
