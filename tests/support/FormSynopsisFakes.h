// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>

#include "FakeDnsLookup.h"
#include "FakeHostResolver.h"
#include "FakeRoutingServer.h"
#include "common/AppSettings.h"
#include "gui/SynopsisWidget.h"

// Keeps the synopsis that Go starts on this machine. apply() gives every
// synopsis view under a widget the fixed resolver answers and a DNS lookup
// with fixed answers, and points the routing service setting at the loopback
// fake. Call it after the settings were cleared; declare this before the
// windows so that it outlives them.
class FormSynopsisFakes
{
public:
    FormSynopsisFakes() : resolver(std::make_shared<FakeHostResolver>()) {}

    void apply(QWidget &root)
    {
        AppSettings::setValue(AppSettings::RoutingServer, routing.endpoint());
        for (SynopsisWidget *view : root.findChildren<SynopsisWidget *>()) {
            auto *lookup = new FakeDnsLookup;
            lookup->setMailExchangers(mailDomain, mailServers);
            view->setDnsLookup(lookup);
            view->setResolver(resolver);
            view->setTimeoutOverride(3000);
        }
    }

    std::shared_ptr<FakeHostResolver> resolver;
    FakeRoutingServer routing;
    // The MX answer the views' lookups give for one domain; others find nothing.
    QString mailDomain;
    MailServerList mailServers;
};
