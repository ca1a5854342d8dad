// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

#include <optional>

#include "common/DialogSeam.h"

class QWidget;

// The colour and font dialogs of the preferences, replaceable so that tests
// can answer them without a person at the screen. With no handler set the
// platform dialogs are shown. An empty result means the user cancelled.
class PreferenceChoosers
{
public:
    using ColorSeam = DialogSeam<std::optional<QColor>(QWidget *parent, const QColor &initial)>;
    using FontSeam = DialogSeam<std::optional<QFont>(QWidget *parent, const QFont &initial)>;
    using ColorHandler = ColorSeam::Answer;
    using FontHandler = FontSeam::Answer;

    static std::optional<QColor> chooseColor(QWidget *parent, const QColor &initial);
    static std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial);

    static void setColorHandler(ColorHandler handler);
    static void setFontHandler(FontHandler handler);

private:
    static inline ColorSeam colorSeam;
    static inline FontSeam fontSeam;
};
