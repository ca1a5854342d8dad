#pragma once

#include <QColor>
#include <QString>
#include <QVariant>

class QFont;

// The one table of every persisted setting: its key, its default and how it is
// encoded. Every access opens a fresh QSettings, so a value written anywhere is
// seen by the next read in the same process.
class AppSettings
{
public:
    enum Key {
        ChkUpdDisable,
        Timeout,
        VendorUrl,
        ServerListUrl,
        LayoutPos,
        LayoutSize,
        LayoutTbStyle,
        ChunkHeaderBG,
        ChunkHeaderFG,
        ChunkHeaderFont,
        ChunkContentBG,
        ChunkContentFG,
        ChunkContentFont,
        InfMsgColor,
        InfMsgFont,
        WrnMsgColor,
        WrnMsgFont,
        ErrMsgColor,
        ErrMsgFont,
        FallbackServer,
        UserServers,
        FallbackExclusive,
        RoutingServer,
        RdapBootstrapUrl,
        RdapRedirector,
        RdapFallback,
        SaveFolder,
        KeyCount
    };

    enum class Type { Int, String, Point, Size, Colour, FontStyle, Array };

    static QString keyName(Key key);
    static Type type(Key key);
    static QVariant defaultValue(Key key);

    static QVariant value(Key key);
    static int intValue(Key key);
    static QString stringValue(Key key);
    // Colours are stored as 32-bit ARGB; alpha is ignored when read.
    static QColor colorValue(Key key);

    static void setValue(Key key, const QVariant &value);
    static void setColor(Key key, const QColor &colour);
    static void setFontStyle(Key key, const QFont &font);

    // The network time-out the settings hold, in milliseconds.
    static int timeout() { return intValue(Timeout); }
    // The vendor's web host as a base URL without a trailing slash.
    static QString vendorUrl();
    // A page on the vendor's web host, for example "/help/".
    static QString vendorPage(const QString &path);

    static QString vendorDomain();
    static QString defaultVendorUrl();
};

// The CSS fragment a font style is stored as; always ends with a semicolon so a
// colour declaration can follow it.
QString getStyleFromFont(const QFont &font);
