// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "common/AppSettings.h"

// The settings in the forms the windows use: colours as QColor, font styles
// from QFont. Linking this file makes the application's font the default style
// of the font keys.
class GuiSettings
{
public:
    static QColor colour(AppSettings::Key key);
    static void setColour(AppSettings::Key key, const QColor &colour);
    static void setFontStyle(AppSettings::Key key, const QFont &font);

    // The CSS fragment a font style is stored as; always ends with a
    // semicolon so a colour declaration can follow it.
    static QString styleOf(const QFont &font);
    // The style of the GUI application's font, or of a default font when
    // the program has no GUI application.
    static QString applicationFontStyle();
};
