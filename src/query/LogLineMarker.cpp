// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/LogLineMarker.h"

#include "common/AppSettings.h"

// Keeps a copy of the message colours and styles, so marking a line never reads the settings.
// Until reload() first runs, the colours are 0 and the styles empty.
void LogLineMarker::reload()
{
    // Read outside the lock: settings access is slow and needs no guarding.
    const quint32 colours[3] = {AppSettings::rgbValue(AppSettings::InfMsgColor),
                                AppSettings::rgbValue(AppSettings::WrnMsgColor),
                                AppSettings::rgbValue(AppSettings::ErrMsgColor)};
    const QString styles[3] = {AppSettings::fontStyle(AppSettings::InfMsgFont),
                               AppSettings::fontStyle(AppSettings::WrnMsgFont),
                               AppSettings::fontStyle(AppSettings::ErrMsgFont)};
    std::lock_guard lock(m_mutex);
    // The index is the Kind: 0 Information, 1 Warning, 2 Error, so the arrays above must keep that
    // order.
    for (int i = 0; i < 3; ++i) {
        m_colours[i] = colours[i];
        m_styles[i] = styles[i];
    }
}

quint32 LogLineMarker::colour(Kind kind) const
{
    std::lock_guard lock(m_mutex);
    return m_colours[kind];
}

QString LogLineMarker::colourName(Kind kind) const
{
    // No lock here: colour() takes it, and std::mutex cannot be locked twice by one thread.
    return nameOf(colour(kind));
}

QString LogLineMarker::style(Kind kind) const
{
    std::lock_guard lock(m_mutex);
    return m_styles[kind];
}

QString LogLineMarker::nameOf(quint32 rgb)
{
    // The mask drops alpha and zeros pad to six digits: 0xFF0000FF gives "#0000ff".
    return QLatin1Char('#') + QStringLiteral("%1").arg(rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}
