// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Standard output and standard error, written through at once so that lines
// appear as the request makes progress and in order when both go to one file.
class Console
{
public:
    static void out(const QByteArray &bytes);
    static void out(const QString &text) { out(text.toUtf8()); }
    static void err(const QByteArray &bytes);
    static void err(const QString &text) { err(text.toUtf8()); }
};
