// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "net/SecretStore.h"

namespace QKeychain {
class Job;
}

// The desktop's Secret Service (GNOME Keyring, KWallet, KeePassXC, ...)
// through qtkeychain, never its plain-text fallback. Each call waits for the
// keyring's answer in a local event loop, bounded by timeoutMs: a keyring
// that does not answer counts as none. Thread with an event loop only (the
// GUI thread, or the command line's main thread).
class KeyringSecretStore : public SecretStore
{
public:
    static constexpr int timeoutMs = 5000;

    std::optional<QString> read(const QString &key, QString *why) override;
    bool write(const QString &key, const QString &secret, QString *why) override;
    bool remove(const QString &key, QString *why) override;

private:
    // Starts job and waits for it; false when it did not finish in time.
    static bool run(QKeychain::Job *job);
};
