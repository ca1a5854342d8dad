// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

#include "synopsis/HostResolver.h"
#include "synopsis/SynopsisRequest.h"

class SynopsisHostRecord;
class SynopsisResults;

// One synopsis run: looks up the hosts of a request, asks the routing service
// about each address, and has SynopsisComposer write what it found into the
// store. It runs on the worker's thread and gives up at the next step once
// the stop flag is set.
class SynopsisBuilder
{
    // Its texts keep the context they were translated in.
    Q_DECLARE_TR_FUNCTIONS(SynopsisWorker)

public:
    enum class Report { Progress, Finished, Reset };
    // Told what the run is doing, that it finished, or that a stop ended it.
    using Notifier = std::function<void(const QString &text, Report kind)>;

    // Everything given must outlive the builder.
    SynopsisBuilder(const SynopsisRequest &request, SynopsisResults &store, HostResolver &resolver, int timeoutMs,
                    const QString &applicationId, const std::atomic_bool &stopRequested, Notifier notify);

    void build();

private:
    bool generateDnsPart(const QString &host);
    bool generateRoutingPart(SynopsisHostRecord *record, const QString &ip, QString &orgName);
    // The PTR name of address index of entry.
    QString reverseName(const HostEntry &entry, int index, bool nameInput);
    bool generateInterceptPart(SynopsisHostRecord *record, const QString &orgName);
    int simpleRequest(const QString &host, quint16 port, const QString &query, QString &errorText,
                      int &errorCode, QStringList &lines);
    void generateMailServerRows();
    void generateAddressRows();
    // True once a stop was asked for, which is then reported.
    bool stopped();

    const SynopsisRequest &request;
    SynopsisResults &store;
    HostResolver &resolver;
    const int timeoutMs;
    const QString applicationId;
    const std::atomic_bool &stopRequested;
    const Notifier notify;
};
