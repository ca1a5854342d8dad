// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Cleans values read from answers into the forms facts keep them in.
class FactValues
{
public:
    // Lower case, no trailing dot, the first word only (name servers may carry
    // their addresses); empty unless it looks like a host name.
    static QString hostName(const QString &value);
    // The ASCII form of a domain name and its Unicode form.
    static void domainNames(const QString &value, QString *ascii, QString *unicode);
    // The first e-mail address in the value, or empty.
    static QString email(const QString &value);
    // A two-letter code as upper case, "Hong Kong (HK)" as "HK", else as given.
    static QString country(const QString &value);
    // EPP status codes of a value: "clientHold https://icann.org/epp#clientHold"
    // and "a,b,c" alike.
    static QStringList statuses(const QString &value);
    // Digits of an IANA id or AS number, or empty.
    static QString digits(const QString &value);
    // A name without a trailing handle: "Google LLC (GOGL)", "X [Tag = X]".
    static QString withoutHandle(const QString &value);
    // An organisation's name without the e-mail or handle that may follow it;
    // empty when the value is a contact handle ("CON-66", "GI7803022-NICAT").
    static QString organisation(const QString &value);
    // Whether a DNSSEC value says signed (1), unsigned (0) or neither (-1).
    static int dnssec(const QString &value);
};
