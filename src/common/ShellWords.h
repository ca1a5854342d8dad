// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <optional>

// A command line split into words as a POSIX shell splits them, without
// running one: blanks separate words, single quotes keep everything
// literally, double quotes keep all but \" \\ \$ \` (and a backslash before
// a newline), and a backslash outside quotes keeps the next character. No
// variable, glob or command is expanded.
class ShellWords
{
    Q_DECLARE_TR_FUNCTIONS(ShellWords)
public:
    // Nullopt with why set for an unterminated quote or a trailing backslash.
    static std::optional<QStringList> split(const QString &command, QString *why);
};
