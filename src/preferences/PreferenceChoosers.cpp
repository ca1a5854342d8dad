#include "preferences/PreferenceChoosers.h"

#include <QColorDialog>
#include <QFontDialog>

std::optional<QColor> PreferenceChoosers::chooseColor(QWidget *parent, const QColor &initial)
{
    if (colorHandler())
        return colorHandler()(parent, initial);
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QFont> PreferenceChoosers::chooseFont(QWidget *parent, const QFont &initial)
{
    if (fontHandler())
        return fontHandler()(parent, initial);
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, initial, parent);
    if (!accepted)
        return std::nullopt;
    return chosen;
}

void PreferenceChoosers::setColorHandler(ColorHandler handler)
{
    colorHandler() = std::move(handler);
}

void PreferenceChoosers::setFontHandler(FontHandler handler)
{
    fontHandler() = std::move(handler);
}

PreferenceChoosers::ColorHandler &PreferenceChoosers::colorHandler()
{
    static ColorHandler handler;
    return handler;
}

PreferenceChoosers::FontHandler &PreferenceChoosers::fontHandler()
{
    static FontHandler handler;
    return handler;
}
