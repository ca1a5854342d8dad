// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether a name is delegated in the DNS: asked for its NS records. The
// seam between a name search and the resolver, so tests bring their own.
class NsProbe
{
public:
    enum class Answer {
        Delegated, // NS records: the name is registered
        Absent,    // NXDOMAIN or no NS records: only the registry can tell
        Failed,    // no answer (time-out, server failure): nothing learned
    };
    virtual ~NsProbe() = default;
    // name: ASCII ("xn--" form). Called from several threads at once; returns within its time-out.
    virtual Answer probe(const QString &name) = 0;
};
