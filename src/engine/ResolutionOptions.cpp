// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ResolutionOptions.h"

#include "common/AppSettings.h"
#include "common/ServerAddress.h"
#include "config/ServerList.h"
#include "config/ServerSettings.h"

ResolutionOptions ResolutionOptions::fromSettings(int timeoutOverrideMs)
{
    ResolutionOptions options;
    options.timeoutMs = timeoutOverrideMs > 0 ? timeoutOverrideMs : AppSettings::timeout();
    options.rdapFallback = AppSettings::intValue(AppSettings::RdapFallback) != 0;
    options.protocol = ProtocolOrder::fromName(AppSettings::stringValue(AppSettings::LookupProtocol))
                           .value_or(ProtocolOrder::Choice::Auto);
    options.rdap = RdapLookup::fromSettings();
    options.rdap.client.timeoutMs = options.timeoutMs;
    QString unused;
    for (const QString &server : ServerSettings::userServers()) {
        if (const std::optional<ServerAddress> address = ServerAddress::parse(server, 43, &unused))
            options.referrals.addUserNamed(address->host, address->port);
    }
    return options;
}

ResolutionOptions ResolutionOptions::fromSettings(const ServerList &config, int timeoutOverrideMs)
{
    ResolutionOptions options = fromSettings(timeoutOverrideMs);
    if (const ServerRecord *fallback = ServerSettings::fallbackServer(config)) {
        options.fallbackServer = *fallback;
        if (fallback != config.fallbackServer())
            options.referrals.addUserNamed(fallback->name, fallback->port);
    }
    return options;
}
