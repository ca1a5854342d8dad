// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The name a registry holds for a host name: "example.co.uk" for
// "www.example.co.uk", by the Public Suffix List (Debian's libpsl, with the
// system list when it is newer than the one built in). A private suffix
// ("uk.com", "github.io") counts as one, since some are registries of their
// own; but since others are not, a name under one is no sure registration.
class RegisteredDomain
{
public:
    struct Found
    {
        QString domain;             // empty: the list does not know the name's suffix
        bool privateSuffix = false; // under a suffix of the list's private section
    };

    // name is an ASCII (punycode) domain name. Nothing is found when the list
    // does not know its top-level domain or the name is itself a suffix.
    static Found of(const QString &name);
};
