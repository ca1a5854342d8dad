// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <memory>
#include <optional>

#include "config/ServerRecord.h"
#include "engine/ProtocolOrder.h"
#include "engine/RdapLookup.h"
#include "engine/ReferralPolicy.h"

class ExchangeGate;
class ServerList;

// Everything a resolution needs besides the query and the server list, read
// once before it starts: a resolution never reads the settings, so several
// can run at once on different threads. The budgets bound what a hostile
// server can make it do; tests lower them.
struct ResolutionOptions
{
    int timeoutMs = 10000;        // each exchange with a server, from connecting to the last byte
    qint64 maxAnswerBytes = 4 * 1024 * 1024;
    qsizetype maxAnswerLines = 100000;
    int referralBudgetMs = 5000;  // the referral search of one answer
    int trashBudgetMs = 5000;     // the trash removal of one answer
    int patternBudgetMs = 5000;   // the no-match test and the gateway page cut of one answer
    int maxReferrals = 8;         // referrals followed in one resolution
    int maxNesting = 2;           // nested disambiguation requests
    // Smart resolution may turn to RDAP services the list does not name.
    bool rdapFallback = true;
    // Which protocol smart resolution asks first; the settings hold "auto".
    ProtocolOrder::Choice protocol = ProtocolOrder::Choice::Whois;
    RdapLookup::Options rdap;
    // Asked when no server of the list answers; none when empty.
    std::optional<ServerRecord> fallbackServer;
    // Entered before and left after every exchange, RDAP included; none asks at once.
    std::shared_ptr<ExchangeGate> gate;
    // Judges every referral, RDAP redirect and link before it is followed;
    // the settings add the servers the user named.
    ReferralPolicy referrals;

    // The user's settings; timeoutMs > 0 takes the place of the stored time-out.
    static ResolutionOptions fromSettings(int timeoutOverrideMs = 0);
    // The same, with the fallback server the settings choose from config.
    static ResolutionOptions fromSettings(const ServerList &config, int timeoutOverrideMs = 0);
};
