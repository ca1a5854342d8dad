// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/AddressBlock.h"

namespace {

// The prefix length after the slash of a block: one to maxDigits decimal
// digits with a value of 1 to maxPrefix; 0 for anything else. Prefix 0 would
// catch every address, so it names no block, and neither does a prefix beyond
// the address.
int prefixLength(QStringView bits, qsizetype maxDigits, int maxPrefix)
{
    if (bits.isEmpty() || bits.size() > maxDigits)
        return 0;
    int p = 0;
    for (QChar c : bits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        p = p * 10 + (c.unicode() - '0');
    }
    return p > maxPrefix ? 0 : p;
}

} // namespace

quint32 AddressBlock::ipv4Mask(int prefix)
{
    return prefix <= 0 || prefix > 32 ? 0u : ~0u << (32 - prefix);
}

bool AddressBlock::parse4(const QString &entry, quint32 *net, int *prefix)
{
    // n.n.n.n/p with one to three digits per octet and zero to two digits of
    // prefix, nothing else.
    const qsizetype slash = entry.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    const QStringView address = QStringView(entry).left(slash);
    const QStringView bits = QStringView(entry).mid(slash + 1);
    int dots = 0;
    int run = 0;
    for (QChar c : address) {
        if (c == QLatin1Char('.')) {
            if (run == 0 || ++dots > 3)
                return false;
            run = 0;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (++run > 3)
                return false;
        } else {
            return false;
        }
    }
    if (dots != 3 || run == 0)
        return false;
    // A block without prefix never matches. A prefix above 32 would give mask
    // 0 and catch every address ahead of every real block; a network part that
    // is not an address (an octet above 255) names no network. Both are
    // ignored like any other malformed entry.
    const int p = prefixLength(bits, 2, 32);
    if (p == 0)
        return false;
    QHostAddress host;
    if (!host.setAddress(address.toString()) || host.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    *net = host.toIPv4Address() & ipv4Mask(p);
    *prefix = p;
    return true;
}

bool AddressBlock::parse6(const QString &entry, QByteArray *net, int *prefix)
{
    const qsizetype slash = entry.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    const QString address = entry.left(slash);
    const QStringView bits = QStringView(entry).mid(slash + 1);
    const int p = prefixLength(bits, 3, 128);
    if (p == 0 || !address.contains(QLatin1Char(':')))
        return false;
    QHostAddress host;
    if (!host.setAddress(address) || host.protocol() != QAbstractSocket::IPv6Protocol
        || !host.scopeId().isEmpty())
        return false;
    *net = masked(bytesOf(host), p);
    *prefix = p;
    return true;
}

bool AddressBlock::parseAsRange(const QString &entry, quint32 *first, quint32 *last)
{
    const qsizetype dash = entry.indexOf(QLatin1Char('-'));
    const QStringView a = dash < 0 ? QStringView(entry) : QStringView(entry).left(dash);
    const QStringView b = dash < 0 ? QStringView(entry) : QStringView(entry).mid(dash + 1);
    auto number = [](QStringView digits, quint32 *out) {
        if (digits.isEmpty() || digits.size() > 10)
            return false;
        quint64 value = 0;
        for (QChar c : digits) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            value = value * 10 + quint64(c.unicode() - '0');
        }
        if (value > 0xFFFFFFFFULL)
            return false;
        *out = quint32(value);
        return true;
    };
    return number(a, first) && number(b, last) && *first <= *last;
}

QByteArray AddressBlock::bytesOf(const QHostAddress &address)
{
    if (address.protocol() == QAbstractSocket::IPv4Protocol)
        return bytesOf(address.toIPv4Address());
    const Q_IPV6ADDR v6 = address.toIPv6Address();
    return QByteArray(reinterpret_cast<const char *>(v6.c), 16);
}

QByteArray AddressBlock::bytesOf(quint32 ipv4)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((ipv4 >> (24 - 8 * i)) & 0xFF);
    return bytes;
}

QByteArray AddressBlock::masked(QByteArray bytes, int prefix)
{
    for (int i = 0; i < bytes.size(); ++i) {
        const int bits = qBound(0, prefix - 8 * i, 8);
        bytes[i] = char(quint8(bytes.at(i)) & quint8(0xFF00 >> bits));
    }
    return bytes;
}
