// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "common/AppSettings.h"

// The settings in the forms the windows use: colours as QColor, font styles
// from QFont. Linking this file makes the application's font the default style
// of the font keys and the palette the default of the colour keys.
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
    // The colour of a key the user has not chosen: the answer's colours from
    // the application palette (highlight for the server bands, base and text
    // for the answers), the log's fixed ones lightened on a dark base. On a
    // thread other than the GUI's, or without a GUI application, `fixed`.
    static quint32 paletteColour(AppSettings::Key key, quint32 fixed);
};
