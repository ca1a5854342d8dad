// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AppSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QPoint>
#include <QSettings>
#include <QSize>

#include <algorithm>
#include <atomic>
#include <limits>

namespace {

struct KeySpec
{
    AppSettings::Key key;
    const char *name;
    AppSettings::Type type;
};

using T = AppSettings::Type;

constexpr KeySpec keyTable[] = {
    // Capitalised: an INI file keeps this group as [%General], which QSettings
    // reads back as "General" whatever the spelling it was written with.
    {AppSettings::ChkUpdDisable, "General/chkupddisable", T::Int},
    {AppSettings::Timeout, "General/timeout", T::Int},
    {AppSettings::VendorUrl, "General/vendorurl", T::String},
    {AppSettings::ServerListUrl, "General/serverlisturl", T::String},
    {AppSettings::LayoutPos, "layout/pos", T::Point},
    {AppSettings::LayoutSize, "layout/size", T::Size},
    {AppSettings::LayoutTbStyle, "layout/tbstyle", T::Int},
    {AppSettings::ChunkHeaderBG, "palette/chunkHeaderBG", T::Colour},
    {AppSettings::ChunkHeaderFG, "palette/chunkHeaderFG", T::Colour},
    {AppSettings::ChunkHeaderFont, "fonts/chunkHeader", T::FontStyle},
    {AppSettings::ChunkContentBG, "palette/chunkContentBG", T::Colour},
    {AppSettings::ChunkContentFG, "palette/chunkContentFG", T::Colour},
    {AppSettings::ChunkContentFont, "fonts/chunkContent", T::FontStyle},
    {AppSettings::InfMsgColor, "palette/infMsgColor", T::Colour},
    {AppSettings::InfMsgFont, "fonts/infMsg", T::FontStyle},
    {AppSettings::WrnMsgColor, "palette/wrnMsgColor", T::Colour},
    {AppSettings::WrnMsgFont, "fonts/wrnMsg", T::FontStyle},
    {AppSettings::ErrMsgColor, "palette/errMsgColor", T::Colour},
    {AppSettings::ErrMsgFont, "fonts/errMsg", T::FontStyle},
    {AppSettings::FallbackServer, "whois/fallbackserver", T::String},
    {AppSettings::UserServers, "whois/userservers", T::Array},
    {AppSettings::FallbackExclusive, "whois/fallbackexclusive", T::Int},
    {AppSettings::RoutingServer, "synopsis/routingserver", T::String},
    {AppSettings::RdapBootstrapUrl, "rdap/bootstrapurl", T::String},
    {AppSettings::RdapRedirector, "rdap/redirector", T::String},
    {AppSettings::RdapFallback, "rdap/fallback", T::Int},
    {AppSettings::SaveFolder, "export/savefolder", T::String},
    {AppSettings::LayoutSplitter, "layout/splitter", T::Bytes},
    {AppSettings::LayoutTab, "layout/tab", T::Int},
    {AppSettings::LayoutFactsFolded, "layout/factsfolded", T::Int},
    {AppSettings::CacheMaxAge, "store/cachemaxage", T::Int},
    {AppSettings::BatchJobs, "batch/jobs", T::Int},
    {AppSettings::BatchInterval, "batch/interval", T::Int},
    {AppSettings::LookupProtocol, "rdap/protocol", T::String},
    {AppSettings::Proxy, "network/proxy", T::String},
    {AppSettings::RdapAgeNoticeDay, "rdap/agenoticeday", T::String},
    {AppSettings::NameSearchPresets, "namesearch/presets", T::Array},
    {AppSettings::WatchReportCommand, "watch/reportcommand", T::String},
    {AppSettings::Language, "appearance/language", T::String},
};
static_assert(std::size(keyTable) == AppSettings::KeyCount, "every key needs a row");

const KeySpec &spec(AppSettings::Key key)
{
    Q_ASSERT(keyTable[key].key == key);
    return keyTable[key];
}

constexpr quint32 argb(quint32 r, quint32 g, quint32 b)
{
    return 0xFF000000u | r << 16 | g << 8 | b;
}

// Constant-initialised, so a source installed by a static initialiser of
// another file is never overwritten.
std::atomic<AppSettings::FontStyleSource> fontStyleSource{nullptr};
std::atomic<AppSettings::ColourSource> colourSource{nullptr};

QString defaultFontStyle()
{
    const AppSettings::FontStyleSource source = fontStyleSource.load();
    return source ? source() : QString();
}

quint32 defaultColour(AppSettings::Key key, quint32 fixed)
{
    const AppSettings::ColourSource source = colourSource.load();
    return source ? source(key, fixed) : fixed;
}

} // namespace

QString AppSettings::keyName(Key key)
{
    return QString::fromLatin1(spec(key).name);
}

AppSettings::Type AppSettings::type(Key key)
{
    return spec(key).type;
}

QString AppSettings::vendorDomain()
{
    return QStringLiteral("kestova.com");
}

QString AppSettings::defaultVendorUrl()
{
    return QStringLiteral("http://www.kestova.com");
}

QVariant AppSettings::defaultValue(Key key)
{
    switch (key) {
    case ChkUpdDisable: return 0;
    case Timeout: return 10000;
    case VendorUrl: return defaultVendorUrl();
    case ServerListUrl: return QString();
    case LayoutPos: return QPoint(200, 200);
    // Room for the form, the answer and the log; a window never opens
    // larger than its screen allows.
    case LayoutSize: return QSize(960, 700);
    case LayoutTbStyle: return 3;
    // Until the user picks colours of their own they follow the desktop's
    // (see setDefaultColourSource); these are for programs without one.
    case ChunkHeaderBG: return defaultColour(key, argb(0, 80, 144));
    case ChunkHeaderFG: return defaultColour(key, argb(255, 255, 0));
    case ChunkContentBG: return defaultColour(key, argb(255, 255, 255));
    case ChunkContentFG: return defaultColour(key, argb(0, 0, 0));
    case InfMsgColor: return defaultColour(key, argb(0, 160, 0));
    case WrnMsgColor: return defaultColour(key, argb(0, 0, 255));
    case ErrMsgColor: return defaultColour(key, argb(255, 0, 0));
    case ChunkHeaderFont:
    case ChunkContentFont:
    case InfMsgFont:
    case WrnMsgFont:
    case ErrMsgFont:
        // Follows the application's default font until the user stores a style.
        return defaultFontStyle();
    case FallbackServer: return QStringLiteral("default");
    case UserServers: return QStringList();
    case FallbackExclusive: return 0;
    case RoutingServer: return QString();
    case RdapBootstrapUrl: return QStringLiteral("https://data.iana.org/rdap/");
    case RdapRedirector: return QStringLiteral("https://rdap.org");
    // Smart resolution may turn to RDAP services the server list does not name.
    case RdapFallback: return 1;
    // Empty: the Desktop, else the home folder.
    case SaveFolder: return QString();
    // Empty: the form's own split and its first tab.
    case LayoutSplitter: return QByteArray();
    case LayoutTab: return 0;
    // The facts card starts open.
    case LayoutFactsFolded: return 0;
    // Seconds a stored answer is given in place of asking again; 0 turns the cache off.
    case CacheMaxAge: return 3600;
    // Lookups a batch runs at once, and the pause in milliseconds between two
    // of its queries to one server host.
    case BatchJobs: return 8;
    case BatchInterval: return 1000;
    // Which protocol smart resolution asks first: auto, whois or rdap.
    case LookupProtocol: return QStringLiteral("auto");
    // The proxy of every connection as a URL (see ProxyChoice); empty: none,
    // or ALL_PROXY when the environment names one.
    case Proxy: return QString();
    // The day (ISO) the command line last checked the age of the RDAP bootstrap.
    case RdapAgeNoticeDay: return QString();
    // The user's own TLD sets of a name search, "name=tld,tld,...".
    case NameSearchPresets: return QStringList();
    // The command the watch window's checks run with their reports; empty: none.
    case WatchReportCommand: return QString();
    // The window's language (see Translations); empty: the system's.
    case Language: return QString();
    case KeyCount: break;
    }
    return {};
}

QVariant AppSettings::value(Key key)
{
    QSettings settings;
    return settings.value(keyName(key), defaultValue(key));
}

bool AppSettings::isStored(Key key)
{
    return QSettings().contains(keyName(key));
}

int AppSettings::timeout()
{
    const int stored = intValue(Timeout);
    const int used = std::clamp(stored, minTimeoutMs, maxTimeoutMs);
    // Said once for each value found, not at every lookup.
    static std::atomic<qint64> reported{std::numeric_limits<qint64>::min()};
    if (used != stored && reported.exchange(stored) != stored) {
        qWarning().noquote() << QStringLiteral("Settings: %1=%2 is outside %3 to %4 ms; %5 ms is used.")
                                    .arg(keyName(Timeout))
                                    .arg(stored)
                                    .arg(minTimeoutMs)
                                    .arg(maxTimeoutMs)
                                    .arg(used);
    }
    return used;
}

int AppSettings::intValue(Key key)
{
    bool ok = false;
    const int v = value(key).toInt(&ok);
    return ok ? v : defaultValue(key).toInt();
}

QString AppSettings::stringValue(Key key)
{
    return value(key).toString();
}

quint32 AppSettings::rgbValue(Key key)
{
    bool ok = false;
    quint32 v = value(key).toUInt(&ok);
    if (!ok)
        v = defaultValue(key).toUInt();
    return v | 0xFF000000u;
}

void AppSettings::setRgb(Key key, quint32 argb)
{
    setValue(key, argb | 0xFF000000u);
}

QString AppSettings::fontStyle(Key key)
{
    return stringValue(key);
}

void AppSettings::setDefaultFontStyleSource(FontStyleSource source)
{
    fontStyleSource.store(source);
}

void AppSettings::setDefaultColourSource(ColourSource source)
{
    colourSource.store(source);
}

void AppSettings::setValue(Key key, const QVariant &v)
{
    QSettings settings;
    settings.setValue(keyName(key), v);
    settings.sync();
    protectFile();
}

void AppSettings::protectFile()
{
    // The file names the user's servers, proxy and user name: for the user's
    // eyes only. QSettings keeps a file's mode when it writes it again.
    const QString path = QSettings().fileName();
    if (QFile::exists(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

QString AppSettings::vendorUrl()
{
    QString url = stringValue(VendorUrl).trimmed();
    if (url.isEmpty())
        url = defaultVendorUrl();
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QString AppSettings::vendorPage(const QString &path)
{
    return vendorUrl() + path;
}

