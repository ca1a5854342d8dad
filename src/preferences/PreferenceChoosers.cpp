// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferences/PreferenceChoosers.h"

#include <QColorDialog>
#include <QFontDialog>

// Asks for a colour or a font through a seam, which is handed the Qt dialog as its default and can
// be given another answer by the handler setters. Both lambdas turn a cancelled dialog into
// nullopt.
std::optional<QColor> PreferenceChoosers::chooseColor(QWidget *parent, const QColor &initial)
{
    return colorSeam.ask(
        [](QWidget *p, const QColor &start) -> std::optional<QColor> {
            const QColor chosen = QColorDialog::getColor(start, p);
            // getColor() reports a cancel as an invalid colour.
            if (!chosen.isValid())
                return std::nullopt;
            return chosen;
        },
        parent, initial);
}

std::optional<QFont> PreferenceChoosers::chooseFont(QWidget *parent, const QFont &initial)
{
    return fontSeam.ask(
        [](QWidget *p, const QFont &start) -> std::optional<QFont> {
            // getFont() returns a font even on cancel, so this flag alone tells the two apart.
            bool accepted = false;
            const QFont chosen = QFontDialog::getFont(&accepted, start, p);
            if (!accepted)
                return std::nullopt;
            return chosen;
        },
        parent, initial);
}

void PreferenceChoosers::setColorHandler(ColorHandler handler)
{
    colorSeam.answerWith(std::move(handler));
}

void PreferenceChoosers::setFontHandler(FontHandler handler)
{
    fontSeam.answerWith(std::move(handler));
}
