// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

#include "config/ServerListReader.h"

// The parsed form of server list files, shared read-only by the configurations
// of the process: every window's worker, every preferences dialog and every
// reload read the same, mostly unchanged file. A file is parsed again whenever
// its bytes differ from those parsed last; each configuration still builds its
// own records from the shared parts. Any thread.
class ServerListCache
{
public:
    // The parts of the file at `path`, or null with `error` filled when it
    // cannot be read or is refused.
    static std::shared_ptr<const ServerListReader::Content> read(const QString &path,
                                                                 QString *error = nullptr);
};
