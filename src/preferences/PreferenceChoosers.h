#pragma once

#include <QColor>
#include <QFont>

#include <functional>
#include <optional>

class QWidget;

// The colour and font dialogs of the preferences, replaceable so that tests
// can answer them without a person at the screen. With no handler set the
// platform dialogs are shown. An empty result means the user cancelled.
class PreferenceChoosers
{
public:
    using ColorHandler = std::function<std::optional<QColor>(QWidget *parent, const QColor &initial)>;
    using FontHandler = std::function<std::optional<QFont>(QWidget *parent, const QFont &initial)>;

    static std::optional<QColor> chooseColor(QWidget *parent, const QColor &initial);
    static std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial);

    static void setColorHandler(ColorHandler handler);
    static void setFontHandler(FontHandler handler);

private:
    static ColorHandler &colorHandler();
    static FontHandler &fontHandler();
};
