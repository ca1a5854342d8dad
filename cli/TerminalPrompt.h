// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// Asks the person at the terminal for a secret: on the controlling terminal
// (/dev/tty), not standard input or output, which may be files or pipes,
// with echo off. None when there is no terminal.
class TerminalPrompt
{
    Q_DECLARE_TR_FUNCTIONS(TerminalPrompt)
public:
    // A line longer than this is cut.
    static constexpr int maxLength = 1024;

    static std::optional<QString> askSecret(const QString &notice, const QString &prompt);
};
