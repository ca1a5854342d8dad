// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QHostAddress>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Where a server may send a lookup next. A WHOIS or RWHOIS referral, an RDAP
// redirect and an RDAP "related" link all come from a server, and a hostile
// one would use them to have this machine probe the user's own network. So a
// target is resolved and judged before any connection: no special-use
// address (loopback, private, link-local, shared, multicast, reserved; the
// SpecialUse table) and no port but 43 and 4321 for WHOIS and RWHOIS and 443
// for HTTPS. A server the user named is exempt, and so is a target in the
// same special-use range as the server that referred to it: a registry in a
// private network may send on within it.
class ReferralPolicy
{
    Q_DECLARE_TR_FUNCTIONS(ReferralPolicy)
public:
    enum class Protocol { Whois, Https };

    // The addresses of a host name: an empty list when the name is unknown,
    // none when the look-up did not finish or was stopped (cancelled may be
    // empty). Tests give their own.
    using Resolver = std::function<std::optional<QList<QHostAddress>>(const QString &host,
                                                                      const std::function<bool()> &cancelled)>;

    struct Decision
    {
        bool allowed = true;
        QString reason; // why not, as the log says it
        // The addresses judged, for the connection to go to them and no
        // others; empty when none were looked up (a server the user named,
        // a name no resolver knows).
        QList<QHostAddress> addresses;
    };

    // The system's resolver, each look-up bounded by lookupTimeoutMs.
    static constexpr int lookupTimeoutMs = 10000;
    ReferralPolicy();

    void setResolver(Resolver resolver);
    // A server the user named (a server of their own, the fallback server):
    // followed wherever it is.
    void addUserNamed(const QString &host, int port);

    // from: the host of the server that referred. A look-up stops when
    // cancelled says so, and the target is then refused.
    Decision check(const QString &from, const QString &host, int port, Protocol protocol,
                   const std::function<bool()> &cancelled = {}) const;
    // An RDAP redirect or link; the port is the URL's, 443 by default.
    Decision check(const QUrl &from, const QUrl &to, const std::function<bool()> &cancelled = {}) const;

private:
    std::optional<QList<QHostAddress>> addressesOf(const QString &host,
                                                   const std::function<bool()> &cancelled) const;
    // Whether the referrer from is in special-use space, and every one of
    // targets in a range of its own.
    bool referrerWithin(const QString &from, const QList<QHostAddress> &targets,
                        const std::function<bool()> &cancelled) const;

    Resolver m_resolver;
    QSet<QString> m_userNamed; // "host:port", lower case
};
