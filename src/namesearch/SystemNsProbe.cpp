// SPDX-License-Identifier: GPL-3.0-or-later
#include "namesearch/SystemNsProbe.h"

#include <QDnsLookup>
#include <QEventLoop>
#include <QTimer>

// Makes Qt's asynchronous NS lookup a blocking call: a local event loop on the calling thread runs
// until the lookup finishes or a single-shot timer fires.
NsProbe::Answer SystemNsProbe::probe(const QString &name)
{
    QEventLoop loop;
    QDnsLookup lookup(QDnsLookup::NS, name);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&lookup, &QDnsLookup::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    lookup.lookup();
    deadline.start(m_timeoutMs);
    // Had the lookup finished already, its signal would be gone and the loop would wait for the
    // deadline.
    if (!lookup.isFinished())
        loop.exec();
    if (!lookup.isFinished()) {
        lookup.abort();
        return Answer::Failed;
    }
    switch (lookup.error()) {
    case QDnsLookup::NoError: return lookup.nameServerRecords().isEmpty() ? Answer::Absent : Answer::Delegated;
    case QDnsLookup::NotFoundError: return Answer::Absent;
    default: return Answer::Failed;
    }
}
