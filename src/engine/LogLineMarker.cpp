/*
 * Keeps a colour and a font style for each kind of log line and puts them into line templates.
 * reload() replaces the values and the other methods copy them out, all under one mutex. Until
 * reload() has run, the styles are empty and the colours invalid.
 */
#include "engine/LogLineMarker.h"

#include "common/AppSettings.h"

void LogLineMarker::reload()
{
    // Read outside the lock: settings access is slow and needs no guarding.
    const QColor colours[3] = {AppSettings::colorValue(AppSettings::InfMsgColor),
                               AppSettings::colorValue(AppSettings::WrnMsgColor),
                               AppSettings::colorValue(AppSettings::ErrMsgColor)};
    const QString styles[3] = {AppSettings::stringValue(AppSettings::InfMsgFont),
                               AppSettings::stringValue(AppSettings::WrnMsgFont),
                               AppSettings::stringValue(AppSettings::ErrMsgFont)};
    std::lock_guard lock(m_mutex);
    // The index is the Kind, so both arrays above must list information, warning, error in that
    // order.
    for (int i = 0; i < 3; ++i) {
        m_colours[i] = colours[i];
        m_styles[i] = styles[i];
    }
}

QString LogLineMarker::mark(Kind kind, const QString &lineTemplate, const QString &text) const
{
    QString style;
    QString colourName;
    {
        // One lock spans both reads, so style and colour come from the same reload; the formatting
        // runs after it is released.
        std::lock_guard lock(m_mutex);
        style = m_styles[kind];
        colourName = m_colours[kind].name();
    }
    // All placeholders at once, so a '%' inside a value is never re-read as one.
    if (text.isNull())
        return lineTemplate.arg(style, colourName);
    return lineTemplate.arg(style, colourName, text.toHtmlEscaped());
}

QColor LogLineMarker::colour(Kind kind) const
{
    std::lock_guard lock(m_mutex);
    return m_colours[kind];
}

QString LogLineMarker::style(Kind kind) const
{
    std::lock_guard lock(m_mutex);
    return m_styles[kind];
}
