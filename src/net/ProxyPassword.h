// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class SecretStore;

// The password of a proxy's user, kept out of the settings file: in the
// desktop's keyring when one runs; else only for the session, asked once
// with a notice that says why. The command line also takes it from
// KESTOVA_PROXY_PASSWORD, so that it need not be written where `ps` shows it.
// GUI thread, or the command line's main thread.
class ProxyPassword
{
    Q_DECLARE_TR_FUNCTIONS(ProxyPassword)
public:
    static constexpr const char *environmentVariable = "KESTOVA_PROXY_PASSWORD";

    // Asks the user for the password of the proxy named (its URL without a
    // password), showing notice; none when nobody can be asked or the user
    // declined. The window asks with a dialog, the command line on its terminal.
    using Asker = std::function<std::optional<QString>(const QString &proxy, const QString &notice)>;
    static void setAsker(Asker asker);
    // The keyring. Unset: the desktop's, through qtkeychain; in Qt's test
    // mode none, so that tests never reach a real keyring unless they set one.
    static void setSecretStore(std::shared_ptr<SecretStore> store);

    // The password for proxy's user: this session's, the environment's, the
    // keyring's, or asked once (and kept for the session). Empty when the
    // proxy names no user or none is known.
    static QString find(const QNetworkProxy &proxy);
    // The same without asking anyone.
    static QString known(const QNetworkProxy &proxy);
    // Keeps password for proxy, in the keyring when one takes it, and for
    // the session in any case. False when no keyring took it; notice then
    // says that it is kept for the session only.
    static bool keep(const QNetworkProxy &proxy, const QString &password, QString *notice);
    // What the user is told when no keyring runs.
    static QString noKeyringNotice();

    // Forgets the session's passwords (tests).
    static void forgetSession();

private:
    static QString keyOf(const QNetworkProxy &proxy);
    static std::optional<QString> fromKeyring(const QNetworkProxy &proxy, QString *why);
};
