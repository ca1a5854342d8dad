// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <mutex>

// The colours and font styles of the three kinds of marked log lines.
// reload() runs in the GUI thread while the worker thread marks lines; a lock
// keeps the two from overlapping, so a changed colour applies to the next line
// marked, even in the middle of a request.
class LogLineMarker
{
public:
    enum Kind { Information, Warning, Error };

    // Re-reads the three colours, then the three styles, from the settings.
    void reload();

    // Colours are 0xAARRGGBB as the settings store them.
    quint32 colour(Kind kind) const;
    // "#rrggbb", as a style sheet takes it.
    QString colourName(Kind kind) const;
    QString style(Kind kind) const;

    static QString nameOf(quint32 rgb);

private:
    mutable std::mutex m_mutex;
    quint32 m_colours[3] = {};
    QString m_styles[3];
};
