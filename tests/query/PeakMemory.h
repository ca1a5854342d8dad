// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KESTOVA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KESTOVA_SANITIZED 1
#endif
#endif

// The peak resident memory of the test process, which hostile answers must
// keep bounded. Sanitizers' shadow memory makes the figure meaningless there.
namespace PeakMemory {

// The peak so far, in MiB.
inline long mib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

inline void verifyBelowMiB(long limit)
{
    const long peak = mib();
    qInfo("peak resident memory: %ld MiB", peak);
#ifndef KESTOVA_SANITIZED
    QVERIFY2(peak < limit, qPrintable(QStringLiteral("%1 MiB").arg(peak)));
#else
    Q_UNUSED(limit);
#endif
}

} // namespace PeakMemory
