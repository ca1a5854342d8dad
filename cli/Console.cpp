// SPDX-License-Identifier: GPL-3.0-or-later
#include "Console.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "ExitStatus.h"
#include "common/ControlCharacters.h"

namespace {

// The errno of the first failed write to standard output; 0 while none failed.
std::atomic<int> outputError{0};

} // namespace

void Console::out(const QByteArray &bytes)
{
    // After a failure the rest would only fail again.
    if (outputFailed())
        return;
    errno = 0;
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    if (std::fflush(stdout) != 0 || written != size_t(bytes.size())) {
        int expected = 0;
        outputError.compare_exchange_strong(expected, errno != 0 ? errno : EIO);
    }
}

void Console::err(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

void Console::err(const QString &text)
{
    err(ControlCharacters::shown(text).toUtf8());
}

bool Console::outputFailed()
{
    return outputError.load() != 0;
}

int Console::finish(int status)
{
    const int error = outputError.load();
    if (error == 0)
        return status;
    err(tr("kestova-whois: cannot write to standard output: %1\n").arg(qt_error_string(error)));
    return ExitStatus::OutputError;
}
