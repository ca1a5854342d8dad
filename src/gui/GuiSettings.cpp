// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/GuiSettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QThread>

namespace {

// Installed before main() runs; read only when a key has no stored value.
const bool defaultSourcesInstalled = [] {
    // Only function addresses are handed over here. The font and palette are looked up when a
    // source is called, because no application object exists yet during static initialisation.
    AppSettings::setDefaultFontStyleSource(&GuiSettings::applicationFontStyle);
    AppSettings::setDefaultColourSource(&GuiSettings::paletteColour);
    return true;
}();

} // namespace

QColor GuiSettings::colour(AppSettings::Key key)
{
    // fromRgb() ignores the alpha bits, so the colour comes back opaque.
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
    Q_UNUSED(defaultSourcesInstalled);
    // The cast gives null both for a console QCoreApplication and for no instance at all; either
    // way a default QFont is described instead.
    return styleOf(qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                       ? QGuiApplication::font()
                       : QFont());
}

quint32 GuiSettings::paletteColour(AppSettings::Key key, quint32 fixed)
{
    Q_UNUSED(defaultSourcesInstalled);
    // The application palette belongs to the GUI thread.
    const QCoreApplication *app = QCoreApplication::instance();
    // The cast comes first because it also fails for a null app, so app->thread() is not reached
    // through a null pointer.
    if (!qobject_cast<const QGuiApplication *>(app) || QThread::currentThread() != app->thread())
        return fixed;
    const QPalette palette = QGuiApplication::palette();
    const auto role = [&palette](QPalette::ColorRole r) { return quint32(palette.color(QPalette::Active, r).rgb()); };
    switch (key) {
    case AppSettings::ChunkHeaderBG: return role(QPalette::Highlight);
    case AppSettings::ChunkHeaderFG: return role(QPalette::HighlightedText);
    case AppSettings::ChunkContentBG: return role(QPalette::Base);
    case AppSettings::ChunkContentFG: return role(QPalette::Text);
    // lighter(170) multiplies the HSV value by 1.7: a green of 128 rises to about 217. A red
    // already at 255 cannot rise, so the excess lowers its saturation and it turns pink.
    case AppSettings::InfMsgColor:
    case AppSettings::WrnMsgColor:
    case AppSettings::ErrMsgColor:
        // The log's green, blue and red keep their meaning; on a dark base
        // they are lightened until they read well.
        if (palette.color(QPalette::Active, QPalette::Base).lightnessF() < 0.5)
            return QColor::fromRgb(QRgb(fixed)).lighter(170).rgb();
        return fixed;
    default:
        return fixed;
    }
}

// A 10 point bold underlined Arial gives "font-family: 'Arial'; font-size: 10pt; font-weight:
// bold; text-decoration: underline;".
QString GuiSettings::styleOf(const QFont &font)
{
    QString style = QStringLiteral("font-family: '%1'; font-size: %2pt;")
                        .arg(font.family())
                        .arg(font.pointSizeF(), 0, 'g');
    // CSS bold stands for every weight above Normal, Medium included; lighter weights add no
    // declaration.
    if (font.weight() > QFont::Normal)
        style += QLatin1String(" font-weight: bold;");
    // Oblique fonts are stored as italic too.
    if (font.style() != QFont::StyleNormal)
        style += QLatin1String(" font-style: italic;");
    // Both lines share one declaration, since a second text-decoration would override the first.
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
