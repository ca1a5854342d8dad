// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ReferralPolicy.h"

#include <QDeadlineTimer>

#include "engine/SpecialUse.h"
#include "net/SocketConnector.h"

namespace {

QString keyOf(const QString &host, int port)
{
    return host.toLower() + QLatin1Char(':') + QString::number(port);
}

bool portAllowed(ReferralPolicy::Protocol protocol, int port)
{
    if (protocol == ReferralPolicy::Protocol::Https)
        return port == 443;
    return port == 43 || port == 4321;
}

// The range an address is judged by; IPv4 and IPv6 loopback are one, as
// "localhost" names both.
std::optional<QString> rangeOf(const QHostAddress &address)
{
    const std::optional<SpecialUse::Range> range = SpecialUse::forAddress(address.toString());
    if (!range)
        return std::nullopt;
    if (range->range == QLatin1String("::1/128"))
        return QStringLiteral("127.0.0.0/8");
    return range->range;
}

// A host name as a URL or a list writes it: "[::1]" is "::1".
QString bareHost(const QString &host)
{
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        return host.mid(1, host.size() - 2);
    return host;
}

} // namespace

ReferralPolicy::ReferralPolicy()
    : m_resolver([](const QString &host, const std::function<bool()> &cancelled) {
        return SocketConnector::resolve(host, QDeadlineTimer(lookupTimeoutMs), cancelled);
    })
{
}

void ReferralPolicy::setResolver(Resolver resolver)
{
    m_resolver = std::move(resolver);
}

void ReferralPolicy::addUserNamed(const QString &host, int port)
{
    m_userNamed.insert(keyOf(bareHost(host), port));
}

std::optional<QList<QHostAddress>> ReferralPolicy::addressesOf(const QString &host,
                                                               const std::function<bool()> &cancelled) const
{
    if (QHostAddress literal; literal.setAddress(host))
        return QList<QHostAddress>{literal};
    return m_resolver ? m_resolver(host, cancelled) : std::nullopt;
}

bool ReferralPolicy::referrerWithin(const QString &from, const QList<QHostAddress> &targets,
                                    const std::function<bool()> &cancelled) const
{
    const std::optional<QList<QHostAddress>> addresses = addressesOf(bareHost(from), cancelled);
    if (!addresses || addresses->isEmpty())
        return false;
    // Every address of the referrer in special-use space, and every one of
    // the target in a range the referrer is in.
    QSet<QString> ranges;
    for (const QHostAddress &address : *addresses) {
        const std::optional<QString> range = rangeOf(address);
        if (!range)
            return false;
        ranges.insert(*range);
    }
    for (const QHostAddress &address : targets) {
        if (!ranges.contains(rangeOf(address).value_or(QString())))
            return false;
    }
    return true;
}

ReferralPolicy::Decision ReferralPolicy::check(const QString &from, const QString &hostText, int port,
                                               Protocol protocol, const std::function<bool()> &cancelled) const
{
    const QString host = bareHost(hostText);
    if (m_userNamed.contains(keyOf(host, port)))
        return {};
    const std::optional<QList<QHostAddress>> addresses = addressesOf(host, cancelled);
    if (!addresses)
        //: Why a referral is not followed; %1 a server's host name.
        return {false, tr("the address of %1 could not be looked up in time").arg(host), {}};
    // A special-use address anywhere among them is what a connection may
    // end up at; the first such one decides.
    std::optional<SpecialUse::Range> special;
    QHostAddress specialAddress;
    for (const QHostAddress &address : *addresses) {
        special = SpecialUse::forAddress(address.toString());
        if (special) {
            specialAddress = address;
            break;
        }
    }
    // Inside the referring server's own range, ports are its business too.
    if (special && referrerWithin(from, *addresses, cancelled))
        return {true, QString(), *addresses};
    if (special) {
        const QString shown = specialAddress.toString() == host
            ? host
            : QStringLiteral("%1 (%2)").arg(host, specialAddress.toString());
        //: Why a referral is not followed; %1 an address, %2 a special-use range (e.g. 10.0.0.0/8),
        //: %3 its name (e.g. Private-Use), %4 the RFC that sets it aside (e.g. RFC 1918).
        return {false, tr("%1 is in %2, %3 (%4)").arg(shown, special->range, special->name, special->rfc), {}};
    }
    if (!portAllowed(protocol, port)) {
        return {false, protocol == Protocol::Https
                           ? tr("port %1 is not the HTTPS port 443").arg(port)
                           : tr("port %1 is not a WHOIS port (43 or 4321)").arg(port),
                {}};
    }
    // A name no resolver knows is left to the connection, which fails.
    return {true, QString(), *addresses};
}

ReferralPolicy::Decision ReferralPolicy::check(const QUrl &from, const QUrl &to,
                                               const std::function<bool()> &cancelled) const
{
    return check(from.host(), to.host(), to.port(443), Protocol::Https, cancelled);
}
