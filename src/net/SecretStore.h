// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Where secrets are kept between runs, out of the settings file: the
// desktop's keyring (KeyringSecretStore), or a store of a test's own.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    // The secret kept under key: empty when none is; none when no keyring
    // answers (why says why).
    virtual std::optional<QString> read(const QString &key, QString *why) = 0;
    // False, with why set, when no keyring took it.
    virtual bool write(const QString &key, const QString &secret, QString *why) = 0;
    virtual bool remove(const QString &key, QString *why) = 0;
};
