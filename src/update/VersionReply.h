// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The vendor host's answer to a version check: the release on its first
// line, the build number on its second. The host is reached over the
// network, so the body is read as hostile: at most the first bodyCap bytes
// count, and each line is cut at maxLineBytes.
struct VersionReply
{
    // Only the first two lines matter; anything past this is dropped.
    static constexpr qsizetype bodyCap = 8 * 1024;
    // Body lines are read like this many bytes of buffer, line feed included.
    static constexpr int maxLineBytes = 1023;

    QString version;
    QString build;

    // None when the body names no release.
    static std::optional<VersionReply> read(const QByteArray &body);
};
