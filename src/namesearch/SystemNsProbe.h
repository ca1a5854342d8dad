// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "namesearch/NsProbe.h"

// Asks the system's resolver (QDnsLookup) for NS records, on the calling
// thread, waiting at most timeoutMs.
class SystemNsProbe : public NsProbe
{
public:
    explicit SystemNsProbe(int timeoutMs = 5000) : m_timeoutMs(timeoutMs) {}
    Answer probe(const QString &name) override;

private:
    const int m_timeoutMs;
};
