// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include "facts/Availability.h"

// A name's availability as a small coloured badge: green for available,
// blue for registered, amber for reserved, grey when unknown. The colours
// are drawn from the palette's lightness, pale with dark text on a light
// theme and deep with light text on a dark one, so the badge reads on both;
// it follows a palette change.
class StatusBadge : public QLabel
{
    Q_OBJECT
public:
    explicit StatusBadge(QWidget *parent = nullptr);

    void setAvailability(Availability availability);
    Availability availability() const { return m_availability; }

    // The badge's colours for a palette: background and text.
    static std::pair<QColor, QColor> colours(Availability availability, const QPalette &palette);
    static QString text(Availability availability);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColours();

    Availability m_availability = Availability::Unknown;
};
