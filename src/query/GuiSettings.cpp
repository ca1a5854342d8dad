// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/GuiSettings.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

// Installed before main() runs; read only when a font key has no stored value.
const bool fontStyleSourceInstalled = [] {
    // Only the function's address is handed over: no application object exists yet during static
    // initialisation, so the font cannot be asked for here.
    AppSettings::setDefaultFontStyleSource(&GuiSettings::applicationFontStyle);
    return true;
}();

} // namespace

QColor GuiSettings::colour(AppSettings::Key key)
{
    // fromRgb() ignores the alpha byte, so the colour is opaque whatever was stored.
    return QColor::fromRgb(QRgb(AppSettings::rgbValue(key)));
}

void GuiSettings::setColour(AppSettings::Key key, const QColor &colour)
{
    AppSettings::setRgb(key, colour.rgb());
}

void GuiSettings::setFontStyle(AppSettings::Key key, const QFont &font)
{
    AppSettings::setValue(key, styleOf(font));
}

QString GuiSettings::applicationFontStyle()
{
    Q_UNUSED(fontStyleSourceInstalled);
    // A program with only a QCoreApplication fails the cast and gets a default QFont.
    return styleOf(qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                       ? QGuiApplication::font()
                       : QFont());
}

QString GuiSettings::styleOf(const QFont &font)
{
    // The 'g' format drops trailing zeros: size 10 gives "10pt", 10.5 gives "10.5pt".
    QString style = QCoreApplication::translate("whoisPreferencesDialog", "font-family: '%1'; font-size: %2pt;")
                        .arg(font.family())
                        .arg(font.pointSizeF(), 0, 'g');
    // Weight is kept only as bold or not: a Medium font, being above Normal, is stored as bold.
    if (font.weight() > QFont::Normal)
        style += QLatin1String(" font-weight: bold;");
    if (font.style() != QFont::StyleNormal)
        style += QLatin1String(" font-style: italic;");
    // Both lines share one declaration, since a second text-decoration would override the first:
    // "text-decoration: underline line-through;".
    if (font.underline() || font.strikeOut()) {
        style += QLatin1String(" text-decoration:");
        if (font.underline())
            style += QLatin1String(" underline");
        if (font.strikeOut())
            style += QLatin1String(" line-through");
        style += QLatin1Char(';');
    }
    return style;
}
