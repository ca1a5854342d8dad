// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QString>

class ServerList;

// A server list handed over only when it is needed: a lookup the answer
// cache answers reads none. Either a list already held, or a way to read
// one, called at most once. One thread.
class ServerListSource
{
public:
    using Read = std::function<std::shared_ptr<const ServerList>()>;

    // A list already held; null stands for the list without servers.
    static ServerListSource of(std::shared_ptr<const ServerList> list);
    // A list read by read() on the first call of get(); a null one stands
    // for the list without servers.
    static ServerListSource readWhenNeeded(Read read);
    // The list of the file at path, read when needed; the current list
    // (CurrentServerList) when path is empty. What the windows' jobs take.
    static ServerListSource fileOrCurrent(const QString &path);

    // The list, read now when it was not yet; never null.
    std::shared_ptr<const ServerList> get();
    // Whether get() has the list at hand without reading anything.
    bool isHeld() const { return m_list != nullptr; }

private:
    std::shared_ptr<const ServerList> m_list;
    Read m_read;
};
