// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/ProxyPassword.h"

#include <QHash>
#include <QStandardPaths>

#include "net/KeyringSecretStore.h"
#include "net/ProxyChoice.h"

namespace {

// Finds, asks for and keeps the password of a proxy's user, around one Session shared by the whole
// process and used without a lock. find() tries the environment, then known(), which looks in the
// session and then in the secret store, and last the asker, whose answer keep() files in both.
// Session and store use the same key from keyOf(). The asker has to be set before find() is
// called, or nobody is asked.
struct Session
{
    QHash<QString, QString> passwords; // by key
    QHash<QString, bool> asked;        // asked once per session, answered or not
    ProxyPassword::Asker asker;
    std::shared_ptr<SecretStore> store;
    // Tells a store not chosen yet from one set to none, which secretStore() must leave as it is.
    bool storeSet = false;
};

Session &session()
{
    static Session s;
    return s;
}

std::shared_ptr<SecretStore> secretStore()
{
    Session &s = session();
    if (!s.storeSet) {
        s.storeSet = true;
        if (!QStandardPaths::isTestModeEnabled())
            s.store = std::make_shared<KeyringSecretStore>();
    }
    return s.store;
}

} // namespace

void ProxyPassword::setAsker(Asker asker)
{
    session().asker = std::move(asker);
}

void ProxyPassword::setSecretStore(std::shared_ptr<SecretStore> store)
{
    session().store = std::move(store);
    session().storeSet = true;
}

void ProxyPassword::forgetSession()
{
    session().passwords.clear();
    session().asked.clear();
}

QString ProxyPassword::keyOf(const QNetworkProxy &proxy)
{
    return QStringLiteral("proxy ") + ProxyChoice::text(proxy, false);
}

QString ProxyPassword::noKeyringNotice()
{
    return tr("No keyring (the desktop's Secret Service) is running, so the proxy password is not "
              "stored anywhere: it is asked for once each time the program starts.");
}

std::optional<QString> ProxyPassword::fromKeyring(const QNetworkProxy &proxy, QString *why)
{
    const std::shared_ptr<SecretStore> store = secretStore();
    if (!store) {
        *why = tr("no keyring");
        return std::nullopt;
    }
    return store->read(keyOf(proxy), why);
}

QString ProxyPassword::known(const QNetworkProxy &proxy)
{
    if (proxy.user().isEmpty())
        return QString();
    const QString key = keyOf(proxy);
    if (const auto found = session().passwords.constFind(key); found != session().passwords.constEnd())
        return *found;
    QString why;
    const std::optional<QString> kept = fromKeyring(proxy, &why);
    // An empty answer is not cached, so the next call reads the keyring again.
    if (kept && !kept->isEmpty()) {
        session().passwords.insert(key, *kept);
        return *kept;
    }
    return QString();
}

QString ProxyPassword::find(const QNetworkProxy &proxy)
{
    if (proxy.user().isEmpty())
        return QString();
    // This value wins over a password already kept, and is neither cached nor stored.
    const QString environment = qEnvironmentVariable(environmentVariable);
    if (!environment.isEmpty())
        return environment;
    if (const QString password = known(proxy); !password.isEmpty())
        return password;
    const QString key = keyOf(proxy);
    Session &s = session();
    if (!s.asker || s.asked.value(key))
        return QString();
    // Marked before the question is put, so a declined one is not repeated, nor a second opened
    // while a dialog still waits.
    s.asked.insert(key, true);
    QString why;
    // Read again only to choose the notice: an empty value means a keyring that answers, none
    // means no keyring.
    const bool keyring = fromKeyring(proxy, &why).has_value();
    const std::optional<QString> answer =
        s.asker(ProxyChoice::text(proxy, false),
                keyring ? tr("The keyring holds no password for this proxy.") : noKeyringNotice());
    if (!answer || answer->isEmpty())
        return QString();
    // Kept in the keyring where one runs, so that it is asked only once.
    keep(proxy, *answer, nullptr);
    return *answer;
}

bool ProxyPassword::keep(const QNetworkProxy &proxy, const QString &password, QString *notice)
{
    if (proxy.user().isEmpty())
        return false;
    const QString key = keyOf(proxy);
    session().passwords.insert(key, password);
    const std::shared_ptr<SecretStore> store = secretStore();
    QString why;
    if (store && store->write(key, password, &why))
        return true;
    if (notice)
        *notice = noKeyringNotice();
    // The password will not outlast the session, which holds it already.
    return false;
}
