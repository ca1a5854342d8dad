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
#include "engine/RdapResolution.h"
#include "engine/ResolutionOptions.h"
#include "engine/ResponseFilters.h"
#include "engine/SmartResolver.h"

namespace {

QString serverLine(const QString &host, int port)
{
    return QStringLiteral("server: %1:%2\n").arg(host).arg(port);
}

// The protocol order smart resolution would follow, why, and the RDAP
// address it would ask first.
QString orderLines(const CliOptions &options, const SmartResolver::FirstRequest &first)
{
    ResolutionOptions resolution = ResolutionOptions::fromSettings();
    if (options.protocol)
        resolution.protocol = *options.protocol;
    // Special-use names and handles are never asked of RDAP's services.
    std::optional<RdapLookup::Query> query = RdapResolution::queryFor(first.classified, first.classified.query, false);
    if (query && RdapResolution::isSpecialUse(*query))
        query.reset();
    // The bootstrap only where the order or the address asked depends on it.
    const bool rdapFirst = resolution.protocol == ProtocolOrder::Choice::Rdap
        || ProtocolOrder::registryFor(resolution.protocol, resolution.rdapFallback, first.classified).has_value();
    const RdapBootstrap bootstrap = query && rdapFirst ? RdapBootstrap::load() : RdapBootstrap();
    const ProtocolOrder::Decision decision =
        ProtocolOrder::decide(resolution.protocol, resolution.rdapFallback, first.classified, bootstrap);
    QString text;
    switch (decision.first) {
    case ProtocolOrder::First::Rdap: text = QStringLiteral("order: rdap, whois\n"); break;
    case ProtocolOrder::First::RdapOnly: text = QStringLiteral("order: rdap\n"); break;
    case ProtocolOrder::First::Whois:
        text = resolution.rdapFallback && query ? QStringLiteral("order: whois, rdap\n")
                                                : QStringLiteral("order: whois\n");
        break;
    }
    if (!decision.reason.isEmpty())
        text += QStringLiteral("reason: %1\n").arg(decision.reason);
    if (decision.first != ProtocolOrder::First::Whois && query) {
        const QUrl service = RdapLookup::bootstrapService(bootstrap, *query);
        if (!service.isEmpty())
            text += QStringLiteral("url: %1\n").arg(RdapLookup::queryUrl(service, *query).toString());
    }
    return text;
}

} // namespace

int ExplainCommand::run(const CliOptions &options)
{
    CliOptions chosen = options;
    QString error;
    const std::shared_ptr<const ServerList> list = ServerListChoice::prepare(chosen, &error);
    if (!list) {
        Console::err(QStringLiteral("kestova-whois: %1\n").arg(error));
        return ExitStatus::Usage;
    }
    const QString host = chosen.serverHost;
    const int port = chosen.serverPort;
    if (!host.isEmpty()) {
        const QString reduced = ResponseFilters::stripUrl(options.query);
        if (const QString why = InputValidator::problemForNamedServer(reduced); !why.isEmpty()) {
            Console::err(tr("kestova-whois: %1\n").arg(why));
            return ExitStatus::Usage;
        }
        // A named server gets the reduced query as it is, untrimmed.
        Console::out(serverLine(host, port) + QStringLiteral("query: %1\n")
                                                  .arg(ResponseFilters::stripUrl(options.query)));
        return ExitStatus::Answered;
    }

    const SmartResolver::FirstRequest first = SmartResolver::firstRequest(*list, options.query);
    if (!first.refusal.isEmpty()) {
        Console::err(tr("kestova-whois: %1\n").arg(first.refusal));
        return ExitStatus::Usage;
    }
    if (!first.localAnswer.isEmpty()) {
        Console::out(QStringLiteral("server: none\nlocal: %1\n").arg(first.localAnswer));
        return ExitStatus::Answered;
    }
    if (!first.server) {
        // RDAP may still answer what no server of the list does.
        if (const QString order = orderLines(options, first); order.contains(QLatin1String("url: "))) {
            Console::out(order);
            return ExitStatus::Answered;
        }
        Console::err(tr("kestova-whois: no server answers for %1\n").arg(options.query));
        return ExitStatus::NoAnswer;
    }
    const QString order = orderLines(options, first);
    const ServerRecord &server = *first.server;
    const bool gateway =
        server.type == ServerRecord::HttpGet || server.type == ServerRecord::HttpPost;
    // A gateway is asked where its endpoint says, which may be another host
    // and port than the record's.
    const GatewayEndpoint endpoint = GatewayEndpoint::of(server);
    QString text = (gateway ? serverLine(endpoint.host, endpoint.port)
                            : serverLine(server.name, server.port))
        + QStringLiteral("query: %1\n").arg(first.query.text);
    if (server.type == ServerRecord::HttpGet)
        text += QStringLiteral("target: %1?%2\n").arg(endpoint.path, first.query.wire);
    else if (server.type == ServerRecord::HttpPost)
        text += QStringLiteral("target: %1\nbody: %2\n").arg(endpoint.path, first.query.wire);
    else if (first.server->type == ServerRecord::Rdap) {
        if (const auto rdap = RdapResolution::queryFor(first.classified, first.classified.query, true)) {
            text += QStringLiteral("url: %1\n")
                        .arg(RdapLookup::queryUrl(RdapLookup::serviceBase(*first.server), *rdap).toString());
        }
    }
    Console::out(text + order);
    return ExitStatus::Answered;
}
