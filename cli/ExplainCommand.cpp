// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExplainCommand.h"

#include "Console.h"
#include "ExitStatus.h"
#include "ServerListChoice.h"
#include "config/RdapBootstrap.h"
#include "config/ServerList.h"
#include "engine/GatewayEndpoint.h"
#include "engine/InputValidator.h"
#include "engine/ProtocolOrder.h"
#include "engine/QueryPlan.h"
#include "engine/RdapResolution.h"
#include "engine/ResolutionOptions.h"
#include "engine/ResponseFilters.h"
#include "engine/RoutingPlan.h"

namespace {

// The port is printed even when it is a protocol's default one, so the line has one form for
// scripts to read.
QString serverLine(const QString &host, int port)
{
    return QStringLiteral("server: %1:%2\n").arg(host).arg(port);
}

// The protocol order smart resolution would follow, why, and the RDAP
// address it would ask first.
QString orderLines(const RoutingPlan &plan)
{
    // The plan has already settled the order; this only words it. The reason and address lines are
    // left out when empty, so the result can be a single line.
    QString text;
    switch (plan.order.first) {
    case ProtocolOrder::First::Rdap: text = QStringLiteral("order: rdap, whois\n"); break;
    case ProtocolOrder::First::RdapOnly: text = QStringLiteral("order: rdap\n"); break;
    case ProtocolOrder::First::Whois:
        // RDAP is named as second only when the plan holds an RDAP query to go on with.
        text = plan.rdapQuery ? QStringLiteral("order: whois, rdap\n") : QStringLiteral("order: whois\n");
        break;
    }
    if (!plan.order.reason.isEmpty())
        text += QStringLiteral("reason: %1\n").arg(plan.order.reason);
    // The label tells when the address is asked: "url:" when RDAP comes first, "after-whois:"
    // otherwise. run() searches this text for "url: " when no server is found, so renaming a label
    // can change its exit status.
    if (const QUrl url = plan.rdapUrl(); !url.isEmpty()) {
        text += (plan.rdapFirst() ? QStringLiteral("url: %1\n") : QStringLiteral("after-whois: %1\n"))
                    .arg(url.toString());
    }
    return text;
}

// How old the data behind the answer is: the list's date and the
// publication of the bootstrap registry the query would use.
QString dataLines(const ServerList &list, const ClassifiedQuery &classified)
{
    // The registry is picked as for an automatic protocol choice, whatever protocol the options
    // name. A query that maps to no registry falls back to the DNS one.
    const RdapBootstrap::Registry registry =
        ProtocolOrder::registryFor(ProtocolOrder::Choice::Auto, true, classified).value_or(RdapBootstrap::Dns);
    const QDateTime published = RdapBootstrap::publicationInUse(registry);
    // The bootstrap date is converted to UTC, while the list date is formatted without conversion.
    return QStringLiteral("list-date: %1\nbootstrap-date: %2 (%3)\n")
        .arg(list.date().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
             published.isValid() ? published.toUTC().toString(Qt::ISODate) : QStringLiteral("unknown"),
             RdapBootstrap::fileName(registry));
}

ResolutionOptions resolutionOptions(const CliOptions &options)
{
    // The settings are read first, so that a protocol given on the command line replaces theirs.
    ResolutionOptions resolution = ResolutionOptions::fromSettings();
    if (options.protocol)
        resolution.protocol = *options.protocol;
    return resolution;
}

} // namespace

int ExplainCommand::run(const CliOptions &options)
{
    // Host and port are read from this copy after prepareToRoute has had it; the query and the
    // protocol still come from options.
    CliOptions chosen = options;
    QString error;
    const std::shared_ptr<const ServerList> list = ServerListChoice::prepareToRoute(chosen, options.query, &error);
    if (!list) {
        Console::err(QStringLiteral("kestova-whois: %1\n").arg(error));
        return ExitStatus::Usage;
    }
    const QString host = chosen.serverHost;
    const int port = chosen.serverPort;
    // A named server needs no routing plan, so this branch prints neither order nor address lines.
    if (!host.isEmpty()) {
        const QString reduced = ResponseFilters::stripUrl(options.query);
        if (const QString why = InputValidator::problemForNamedServer(reduced); !why.isEmpty()) {
            Console::err(tr("kestova-whois: %1\n").arg(why));
            return ExitStatus::Usage;
        }
        // A named server gets the reduced query as it is, untrimmed.
        Console::out(serverLine(host, port)
                     + QStringLiteral("query: %1\n").arg(ResponseFilters::stripUrl(options.query))
                     + dataLines(*list, InputClassifier::classify(reduced.trimmed())));
        return ExitStatus::Answered;
    }

    // The checks that follow go from refusal to local answer to missing server; first.server may
    // be dereferenced only after the last of them.
    const RoutingPlan plan = RoutingPlan::of(*list, options.query, resolutionOptions(options));
    const QueryPlan::FirstRequest &first = plan.first;
    if (!first.refusal.isEmpty()) {
        Console::err(tr("kestova-whois: %1\n").arg(first.refusal));
        return ExitStatus::Usage;
    }
    if (!first.localAnswer.isEmpty()) {
        Console::out(QStringLiteral("server: none\nlocal: %1\n").arg(first.localAnswer)
                     + dataLines(*list, first.classified));
        return ExitStatus::Answered;
    }
    // A plan with only an "after-whois: " line does not count here: no server exists to be asked
    // before it, so the run ends as NoAnswer.
    if (!first.server) {
        // RDAP may still answer what no server of the list does.
        if (const QString order = orderLines(plan); order.contains(QLatin1String("url: "))) {
            Console::out(order + dataLines(*list, first.classified));
            return ExitStatus::Answered;
        }
        Console::err(tr("kestova-whois: no server answers for %1\n").arg(options.query));
        return ExitStatus::NoAnswer;
    }
    const QString order = orderLines(plan);
    const ServerRecord &server = *first.server;
    const bool gateway =
        server.type == ServerRecord::HttpGet || server.type == ServerRecord::HttpPost;
    // A gateway is asked where its endpoint says, which may be another host
    // and port than the record's.
    const GatewayEndpoint endpoint = GatewayEndpoint::of(server);
    QString text = (gateway ? serverLine(endpoint.host, endpoint.port)
                            : serverLine(server.name, server.port))
        + QStringLiteral("query: %1\n").arg(first.query.text);
    // With path /w and wire text q=a, a GET gateway gives "target: /w?q=a"; a POST gateway gives
    // "target: /w" and "body: q=a".
    if (server.type == ServerRecord::HttpGet)
        text += QStringLiteral("target: %1?%2\n").arg(endpoint.path, first.query.wire);
    else if (server.type == ServerRecord::HttpPost)
        text += QStringLiteral("target: %1\nbody: %2\n").arg(endpoint.path, first.query.wire);
    else if (server.type == ServerRecord::Rdap && !plan.rdapFirst()) {
        // When RDAP comes first, orderLines writes the address. Here it is built from the server
        // record's own service base, and left out if the query has no RDAP form.
        if (const auto rdap = RdapResolution::queryFor(first.classified, first.classified.query, true)) {
            text += QStringLiteral("url: %1\n")
                        .arg(RdapLookup::queryUrl(RdapLookup::serviceBase(server), *rdap).toString());
        }
    }
    Console::out(text + order + dataLines(*list, first.classified));
    return ExitStatus::Answered;
}
