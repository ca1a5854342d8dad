// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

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
        LayoutSplitter,
        LayoutTab,
        LayoutFactsFolded,
        CacheMaxAge,
        BatchJobs,
        BatchInterval,
        LookupProtocol,
        Proxy,
        RdapAgeNoticeDay,
        NameSearchPresets,
        WatchReportCommand,
        Language,
        KeyCount
    };

    enum class Type { Int, String, Point, Size, Colour, FontStyle, Array, Bytes };

    static QString keyName(Key key);
    static Type type(Key key);
    static QVariant defaultValue(Key key);

    static QVariant value(Key key);
    // Whether the store holds a value of its own for the key.
    static bool isStored(Key key);
    static int intValue(Key key);
    static QString stringValue(Key key);
    // Colours are stored as 32-bit ARGB (0xAARRGGBB); read back opaque.
    static quint32 rgbValue(Key key);
    static void setRgb(Key key, quint32 argb);
    // The CSS fragment of a font style key: the stored one, or the style of
    // the application's font (see setDefaultFontStyle).
    static QString fontStyle(Key key);
    // Where the style of the application's font comes from: the GUI library
    // installs its own; a program without fonts gets no style at all.
    using FontStyleSource = QString (*)();
    static void setDefaultFontStyleSource(FontStyleSource source);
    // Where the colours the user has not chosen come from: the GUI library
    // installs the palette's; a program without one gets the fixed colour,
    // which the source is handed too. Called on any thread.
    using ColourSource = quint32 (*)(Key key, quint32 fixed);
    static void setDefaultColourSource(ColourSource source);

    // Written at once, to a file only its owner can read (see protectFile()).
    static void setValue(Key key, const QVariant &value);
    // Makes the settings file readable and writable by its owner alone (0600).
    static void protectFile();

    // The network time-out the settings hold, in milliseconds, within the
    // range the preferences offer; a stored value outside it is said once
    // in the log and the nearest bound is used.
    static constexpr int minTimeoutMs = 2000;
    static constexpr int maxTimeoutMs = 900000;
    static int timeout();
    // The vendor's web host as a base URL without a trailing slash.
    static QString vendorUrl();
    // A page on the vendor's web host, for example "/help/".
    static QString vendorPage(const QString &path);

    static QString vendorDomain();
    static QString defaultVendorUrl();
};
