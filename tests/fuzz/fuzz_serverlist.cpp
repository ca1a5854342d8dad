// SPDX-License-Identifier: GPL-3.0-or-later
// The server list reader, its patterns and the lookups built on them, fed a
// downloaded list of any shape.
#include <QFile>
#include <QTemporaryDir>

#include "FuzzSupport.h"
#include "config/ServerListDocument.h"
#include "config/ServerListReader.h"
#include "config/ServerList.h"
#include "config/ServerSettings.h"

#include <QDomDocument>

namespace {
// Parses the input as a DOM document and, separately, as list content; input the second reader
// rejects goes no further. Accepted input is written to a file in a temporary folder made at
// start-up, loaded back from there and queried with fixed names, handles and addresses.
QTemporaryDir *folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    KestovaFuzz::start(argc, argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray document = KestovaFuzz::bytes(data, size);

    QDomDocument dom;
    ServerListDocument::parse(document, dom);

    ServerListReader::Content content;
    if (!ServerListReader::read(document, content))
        return 0;

    // A list that reads is loaded as the program loads it, and asked.
    const QString path = folder->filePath(QStringLiteral("serverslist.xml"));
    {
        // The inner scope closes the file, which flushes buffered bytes, before the list is read
        // from the same path. Runs share that path, so truncation keeps a longer earlier input
        // from leaving its tail.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(document);
    }
    std::shared_ptr<const ServerList> configList = ServerList::read(path);
    // A null result becomes an empty list, so the reference taken below is valid.
    if (!configList)
        configList = std::make_shared<const ServerList>();
    const ServerList &config = *configList;
    config.serverForName(QStringLiteral("whois.example.net"));
    config.serverForDomainName(QStringLiteral("www.example.co.uk"), true, true);
    config.serverForHandle(QStringLiteral("AS64496"), true);
    config.serverForHandle(QStringLiteral("EXAMPLE-RIPE"), false);
    config.serverForIP(QStringLiteral("192.0.2.77"), true, true);
    config.serverForIP(QStringLiteral("2001:db8::1"), true, true);
    config.isNotFoundAnswer(QStringLiteral("No match for \"EXAMPLE.COM\".\n"));
    ServerSettings::fallbackServer(config);
    return 0;
}
