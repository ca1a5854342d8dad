// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/KeyringSecretStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {

// The keyring's entries of this program are filed under its name.
const QString service = QStringLiteral("Kestova Pro");

QString timedOut()
{
    return QCoreApplication::translate("KeyringSecretStore", "the keyring did not answer");
}

} // namespace

// Turns an asynchronous keychain job into a blocking call: the loop ends on the job's finished
// signal or on the timer. The job stays the caller's to read and delete; its error and text mean
// something only when this returns true.
bool KeyringSecretStore::run(QKeychain::Job *job)
{
    // Never the plain-text fallback: a secret the keyring cannot keep is
    // not kept at all.
    job->setInsecureFallback(false);
    job->setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    // The loop is the context object, so a job that finishes after the time-out finds no
    // connection and cannot touch these locals.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A quit() before exec() is lost, so a job that finished within start() would otherwise wait
    // out all 5000 ms.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}

std::optional<QString> KeyringSecretStore::read(const QString &key, QString *why)
{
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setKey(key);
    std::optional<QString> result;
    if (!run(job)) {
        *why = timedOut();
    } else if (job->error() == QKeychain::NoError) {
        result = job->textData();
    } else if (job->error() == QKeychain::EntryNotFound) {
        // A keyring that answers without an entry gives an empty string, not none;
        // ProxyPassword::find tells the two apart to choose its notice.
        result = QString();
    } else {
        *why = job->errorString();
    }
    job->deleteLater();
    return result;
}

bool KeyringSecretStore::write(const QString &key, const QString &secret, QString *why)
{
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setKey(key);
    job->setTextData(secret);
    const bool finished = run(job);
    const bool ok = finished && job->error() == QKeychain::NoError;
    if (!ok)
        *why = finished ? job->errorString() : timedOut();
    job->deleteLater();
    return ok;
}

bool KeyringSecretStore::remove(const QString &key, QString *why)
{
    auto *job = new QKeychain::DeletePasswordJob(service);
    job->setKey(key);
    const bool finished = run(job);
    // An entry that was not there counts as removed.
    const bool ok =
        finished && (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound);
    if (!ok)
        *why = finished ? job->errorString() : timedOut();
    job->deleteLater();
    return ok;
}
