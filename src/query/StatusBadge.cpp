// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/StatusBadge.h"

#include <QApplication>
#include <QEvent>

#include "gui/VerdictColours.h"

StatusBadge::StatusBadge(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setAvailability(Availability::Unknown);
}

void StatusBadge::setAvailability(Availability availability)
{
    m_availability = availability;
    setText(text(availability));
    //: Spoken name of the facts card's status badge; %1 the status, e.g. Registered.
    setAccessibleName(tr("Status: %1").arg(text(availability)));
    applyColours();
}

QString StatusBadge::text(Availability availability)
{
    switch (availability) {
    case Availability::Registered: return tr("Registered");
    case Availability::Available: return tr("Available");
    case Availability::Reserved: return tr("Reserved");
    case Availability::Throttled: return tr("Unknown: refused for now");
    case Availability::Unknown: break;
    }
    return tr("Unknown");
}

std::pair<QColor, QColor> StatusBadge::colours(Availability availability, const QPalette &palette)
{
    return VerdictColours::of(availability, palette);
}

void StatusBadge::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        applyColours();
}

void StatusBadge::applyColours()
{
    // Its own palette carries the style sheet's colours: the theme is the
    // surroundings'.
    const QPalette around = parentWidget() ? parentWidget()->palette() : QApplication::palette();
    const auto [background, foreground] = colours(m_availability, around);
    const QString style = QStringLiteral("QLabel { background-color: %1; color: %2; border-radius: 4px;"
                                         " padding: 0px 6px; font-weight: bold; }")
                              .arg(background.name(), foreground.name());
    // A style sheet of its own changes the palette in turn: set it once.
    if (styleSheet() != style)
        setStyleSheet(style);
}
