// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>

// What every fuzz target shares: an application object for the code that
// needs one, settings in test-mode locations, and silence, since the code
// under test warns about bad input on purpose and libFuzzer reads stderr.
namespace KestovaFuzz {

inline void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

template <typename App = QCoreApplication>
inline void start(int *argc, char ***argv)
{
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(quiet);
    // Kept for the life of the process, like the application object of a program.
    static std::unique_ptr<App> app(new App(*argc, *argv));
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Input as the program sees server text: decoded from UTF-8 (invalid bytes
// become replacement characters) and cut into lines.
inline QStringList lines(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size))
        .split(QLatin1Char('\n'));
}

// Splits the input at the first NUL byte: the head steers the target, the
// tail is the text under test.
inline std::pair<QByteArray, QByteArray> split(const uint8_t *data, size_t size)
{
    const QByteArray all = bytes(data, size);
    const qsizetype nul = all.indexOf('\0');
    if (nul < 0)
        return {QByteArray(), all};
    return {all.left(nul), all.mid(nul + 1)};
}

} // namespace KestovaFuzz
