// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ServerListSource.h"

#include "config/CurrentServerList.h"
#include "config/ServerList.h"

ServerListSource ServerListSource::of(std::shared_ptr<const ServerList> list)
{
    ServerListSource source;
    // Set even for null, so isHeld() is true at once and get() never reaches m_read.
    source.m_list = list ? std::move(list) : std::make_shared<const ServerList>();
    return source;
}

ServerListSource ServerListSource::readWhenNeeded(Read read)
{
    ServerListSource source;
    source.m_read = std::move(read);
    return source;
}

ServerListSource ServerListSource::fileOrCurrent(const QString &path)
{
    if (path.isEmpty())
        return readWhenNeeded([] { return CurrentServerList::get(); });
    // Captures a copy of path: the read runs in a later get(), when the caller's string may be
    // gone.
    return readWhenNeeded([path] { return ServerList::read(path); });
}

std::shared_ptr<const ServerList> ServerListSource::get()
{
    if (!m_list) {
        if (m_read)
            m_list = m_read();
        // Releases what the callable captured, such as the path.
        m_read = nullptr;
        // Also covers an empty Read. The empty list is then held, so a null result is not retried.
        if (!m_list)
            m_list = std::make_shared<const ServerList>();
    }
    return m_list;
}
