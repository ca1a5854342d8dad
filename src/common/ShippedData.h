// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The data files that come with the program (the server list, the RDAP
// bootstrap files, the facts labels). An installed program reads them from
// its data folder, found from the program's own folder (for a program in
// <prefix>/bin that is <prefix>/share/kestova-pro), so a packager or an
// administrator may replace them; a program run from its build folder, or a
// file missing there, gets the copy compiled in as ":/data/<name>".
class ShippedData
{
public:
    // name is relative to the data folder, for example "rdap/dns.json".
    static QString path(const QString &name);
    // The same for a program in programFolder.
    static QString path(const QString &name, const QString &programFolder);
    // The data folder of a program in programFolder, whether it exists or not.
    static QString installedFolder(const QString &programFolder);
};
