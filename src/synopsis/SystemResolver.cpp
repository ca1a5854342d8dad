// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/SystemResolver.h"

#include <QByteArray>

#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <vector>

namespace {

// Larger answers than this are refused rather than buffered.
constexpr size_t maxBuffer = 1 << 20;

// Copies out of the hostent at once, because its pointers lead into the scratch buffer that
// lookup() frees on return. Both lists are emptied before filling, so a reused entry keeps nothing
// of an earlier answer.
void copyEntry(const hostent &host, HostEntry &entry)
{
    entry.officialName = QString::fromUtf8(host.h_name ? host.h_name : "");
    entry.aliases.clear();
    for (char **alias = host.h_aliases; alias && *alias; ++alias)
        entry.aliases.append(QString::fromUtf8(*alias));
    entry.addresses.clear();
    // An answer of another address family leaves the addresses empty, and lookup() then reports
    // failure although the name and aliases are already filled in.
    if (host.h_addrtype != AF_INET || host.h_length != int(sizeof(in_addr)))
        return;
    for (char **addr = host.h_addr_list; addr && *addr; ++addr) {
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, *addr, text, sizeof text))
            entry.addresses.append(QString::fromLatin1(text));
    }
}

// Runs one reentrant lookup, growing the scratch buffer while it is too small.
template<typename Call>
bool lookup(Call call, HostEntry &entry)
{
    std::vector<char> buffer(8192);
    for (;;) {
        hostent result {};
        hostent *found = nullptr;
        int herr = 0;
        const int rc = call(&result, buffer.data(), buffer.size(), &found, &herr);
        // The buffer doubles from 8192 bytes up to 1048576, seven steps at most; ERANGE at that
        // size falls through to the failure below.
        if (rc == ERANGE && buffer.size() < maxBuffer) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        // A zero return code is not enough: the call also returns zero with found left null when
        // there is no entry.
        if (rc != 0 || !found)
            return false;
        copyEntry(*found, entry);
        return !entry.addresses.isEmpty();
    }
}

} // namespace

bool SystemResolver::lookupName(const QString &name, HostEntry &entry)
{
    const QByteArray bytes = name.toUtf8();
    // A QString may hold U+0000, where the C call would stop reading: "a", NUL, "b" would be
    // looked up as "a".
    if (bytes.isEmpty() || bytes.contains('\0'))
        return false;
    return lookup(
        [&](hostent *r, char *buf, size_t len, hostent **found, int *herr) {
            return gethostbyname_r(bytes.constData(), r, buf, len, found, herr);
        },
        entry);
}

bool SystemResolver::lookupAddress(const QString &address, HostEntry &entry)
{
    in_addr addr {};
    if (inet_pton(AF_INET, address.toLatin1().constData(), &addr) != 1)
        return false;
    return lookup(
        [&](hostent *r, char *buf, size_t len, hostent **found, int *herr) {
            return gethostbyaddr_r(&addr, sizeof addr, AF_INET, r, buf, len, found, herr);
        },
        entry);
}
