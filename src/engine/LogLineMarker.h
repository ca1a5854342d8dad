#pragma once

#include <QColor>
#include <QString>

#include <mutex>

// The colours and font styles of the three kinds of marked log lines, and the
// marking itself. reload() runs in the GUI thread while the worker thread marks
// lines; a lock keeps the two from overlapping, so a changed colour applies to
// the next line marked, even in the middle of a request.
class LogLineMarker
{
public:
    enum Kind { Information, Warning, Error };

    // Re-reads the three colours, then the three styles, from the settings.
    void reload();

    // Fills the template's %1 with the kind's style, %2 with its colour as
    // #rrggbb and, when given, %3 with text, HTML-escaped: the text may come
    // from a server.
    QString mark(Kind kind, const QString &lineTemplate, const QString &text = QString()) const;

    QColor colour(Kind kind) const;
    QString style(Kind kind) const;

private:
    mutable std::mutex m_mutex;
    QColor m_colours[3];
    QString m_styles[3];
};
