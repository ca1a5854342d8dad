// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QTemporaryDir>

#include <memory>

#include "FakeNsProbe.h"
#include "FakeRdapServer.h"
#include "FakeWhoisServer.h"
#include "LoopbackPorts.h"
#include "ServerListBuilder.h"
#include "config/RootZone.h"
#include "config/ServerList.h"
#include "namesearch/NameSearch.h"

// One RDAP back-end serving the 300 TLDs t0...t299, a WHOIS registry of w0
// on another host, a TLD that left the root zone ("gone") and one nobody
// serves ("lost"), and a fake resolver.
class NameSearchNetwork
{
public:
    // The fake servers are members, so they already exist when this body runs and their real ports
    // can go into the server list. Nothing is written to disk here; config() does that on first
    // use.
    NameSearchNetwork()
        : whois(loopback(11))
    {
        // One zone per line, with a tab between the name and its kind. The loop adds t0 to t299 in
        // the same form, and "lost" gets a zone line but no server entry below.
        QByteArray zoneText = "w0\tgtld\ngone\tretired\nlost\tgtld\n";
        for (int i = 0; i < 300; ++i)
            zoneText += "t" + QByteArray::number(i) + "\tgtld\n";
        zone = RootZone::read(zoneText);
        list.exact(QStringLiteral("127.0.0.1"), rdap.port(), QStringLiteral("rdap"))
            .text(QStringLiteral("path"), QStringLiteral("/rdap/"))
            .domains({QStringLiteral("\\.t[0-9]+")});
        // Answers of this server count as "not found" by the mask added next. The default reply
        // below starts with "No match", so it fits that mask.
        list.exact(whois.host(), whois.port()).domains({QStringLiteral("\\.w0")});
        list.notFound({QStringLiteral("^No match")});
        whois.setDefaultReply(FakeWhoisReply::answer("No match for this name.\r\n"));
    }

    std::shared_ptr<const ServerList> config()
    {
        // The list is written and read once and then shared by later runs, so entries added to
        // list after the first successful call have no effect. A failed read leaves the pointer
        // null, and the next call tries again.
        if (!m_config)
            m_config = list.readAt(dir.filePath(QStringLiteral("list.xml")));
        return m_config;
    }

    NameSearch::Options options() const
    {
        NameSearch::Options options;
        // This points into the fixture, so the options must not be used after the fixture is gone.
        options.zone = &zone;
        options.batch.jobs = 4;
        options.batch.intervalMs = 0;
        options.batch.backoffMs = 50;
        options.batch.maxRetries = 1;
        options.batch.useStore = false;
        return options;
    }

    static ResolutionOptions resolution()
    {
        ResolutionOptions options;
        options.timeoutMs = 3000;
        options.rdapFallback = false;
        return options;
    }

    // Runs the search to its end; the rows by name.
    QMap<QString, NameSearchRow> run(const QList<NameCandidate> &names, const NameSearch::Options &options,
                                     int *registryQueries = nullptr)
    {
        NameSearch search(config(), resolution(), options, &dns);
        QMap<QString, NameSearchRow> rows;
        // Rows are keyed by name: if the search reports a name twice, the later row replaces the
        // earlier one. The count of registry queries is read only after run() has returned.
        search.run(names, [&](const NameSearchRow &row) { rows.insert(row.name, row); });
        if (registryQueries)
            *registryQueries = search.registryQueries();
        return rows;
    }

    static QByteArray domainJson(const QByteArray &name)
    {
        // The name is pasted in without JSON escaping, so it must not hold quotes or backslashes.
        return "{\"objectClassName\":\"domain\",\"ldhName\":\"" + name
            + "\",\"rdapConformance\":[\"rdap_level_0\"],\"entities\":[{\"objectClassName\":\"entity\","
              "\"roles\":[\"registrar\"],\"vcardArray\":[\"vcard\",[[\"version\",{},\"text\",\"4.0\"],"
              "[\"fn\",{},\"text\",\"Example Registrar\"]]]}],"
              "\"events\":[{\"eventAction\":\"expiration\",\"eventDate\":\"2031-05-01T00:00:00Z\"}]}";
    }

    QTemporaryDir dir;
    FakeRdapServer::Trust trust;
    FakeRdapServer rdap;
    FakeWhoisServer whois;
    FakeNsProbe dns;
    ServerListBuilder list;
    RootZone zone;

private:
    std::shared_ptr<const ServerList> m_config;
};
