// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ServerListUpdateThread.h"

#include <QBuffer>
#include <QDomDocument>
#include <QDomElement>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

#include <memory>

#include "common/AppSettings.h"
#include "config/ServerListDocument.h"
#include "config/ServerListLocation.h"
#include "config/ServerListReader.h"
#include "config/CurrentServerList.h"
#include "config/RdapBootstrap.h"
#include "net/BlockingHttpClient.h"
#include "net/UserAgent.h"

namespace {

// The network layer buffers at most this much of a reply ahead of us.
constexpr qint64 replyReadBufferSize = 1024 * 1024;

// Errors the network layer derives from an HTTP status line: an answer arrived.
bool isHttpStatusError(QNetworkReply::NetworkError error)
{
    const int code = int(error);
    return (code >= 201 && code <= 299) || error == QNetworkReply::ProtocolInvalidOperationError
        || (code >= 401 && code <= 499);
}

bool isKnownServerType(const QString &type)
{
    return type == QLatin1String("whois") || type == QLatin1String("rwhois")
        || type == QLatin1String("httpget") || type == QLatin1String("httppost")
        || type == QLatin1String("rdap");
}

// True when section holds a "server" child that the list reader would keep.
bool hasServerEntry(const QDomElement &section, const QString &nameAttribute)
{
    for (QDomElement server = section.firstChildElement(QStringLiteral("server")); !server.isNull();
         server = server.nextSiblingElement(QStringLiteral("server"))) {
        if (server.hasAttribute(nameAttribute) && isKnownServerType(server.attribute(QStringLiteral("type"))))
            return true;
    }
    return false;
}

// The request target of url: its path (at least "/") and query, as encoded.
QString requestTarget(const QUrl &url)
{
    QString target = url.path(QUrl::FullyEncoded);
    if (target.isEmpty())
        target = QStringLiteral("/");
    if (url.hasQuery())
        target += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    return target;
}

// The Host header of url: the host, bracketed when it is an IPv6 literal, with
// the port when it is not the scheme's own.
QString hostHeader(const QUrl &url, int defaultPort)
{
    QString host = url.host(QUrl::FullyEncoded);
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    const int port = url.port(defaultPort);
    if (port != defaultPort)
        host += QLatin1Char(':') + QString::number(port);
    return host;
}

bool httpGet(const QUrl &url, const QString &userAgent, int timeoutMs, QIODevice *to)
{
    BlockingHttpClient http(url.host(), quint16(url.port(80)));
    http.setTimeout(timeoutMs);
    http.setMaxBodySize(ServerListDocument::maxFileSize);
    const bool ok = http.synchronousAgentGet(hostHeader(url, 80), requestTarget(url), userAgent, to);
    // A cut body is not the list, whatever it parses as.
    return ok && !http.truncated();
}

// The blocking client speaks plain HTTP only; HTTPS gets the same treatment
// here: one GET bounded as a whole by the time-out, no redirects, a size cap.
// With validators, the GET is conditional, and the reply's validators and
// status are written back.
bool httpsGet(const QUrl &url, const QString &userAgent, int timeoutMs, QIODevice *to,
              ServerListUpdateThread::Validators *validators = nullptr, int *status = nullptr)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    request.setRawHeader("Connection", "Keep-Alive");
    if (validators && !validators->etag.isEmpty())
        request.setRawHeader("If-None-Match", validators->etag);
    if (validators && !validators->lastModified.isEmpty())
        request.setRawHeader("If-Modified-Since", validators->lastModified);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    reply->setReadBufferSize(replyReadBufferSize);
    qint64 received = 0;
    bool truncated = false;
    const auto copyBody = [&]() {
        while (!truncated && reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(64 * 1024);
            if (received + chunk.size() > ServerListDocument::maxFileSize) {
                truncated = true;
                reply->abort();
                return;
            }
            to->write(chunk);
            received += chunk.size();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, copyBody);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec();
    timer.stop();
    copyBody();

    const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (status)
        *status = code.toInt();
    // Headers of a server are bounded like its body: a validator is a short token.
    if (validators && code.toInt() == 200) {
        validators->etag = reply->rawHeader("ETag").left(256);
        validators->lastModified = reply->rawHeader("Last-Modified").left(64);
    }
    reply->disconnect();
    return !truncated && code.isValid() && (error == QNetworkReply::NoError || isHttpStatusError(error));
}

QString validatorsPath(const QString &folder)
{
    return folder + QStringLiteral("/validators.json");
}

// The validators of each stored bootstrap file, by file name.
QJsonObject readValidators(const QString &folder)
{
    QFile file(validatorsPath(folder));
    if (file.size() > 64 * 1024 || !file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

ServerListUpdateThread *ServerListUpdateThread::g_confUpdThread = nullptr;

ServerListUpdateThread *ServerListUpdateThread::getGlobalWhoisConfigUpdater()
{
    if (!g_confUpdThread)
        g_confUpdThread = new ServerListUpdateThread();
    return g_confUpdThread;
}

ServerListUpdateThread::ServerListUpdateThread() = default;

ServerListUpdateThread::~ServerListUpdateThread()
{
    {
        std::lock_guard locker(mutex);
        stop = true;
        condition.notify_one();
    }
    // A pass in progress ends first; the download's time-out bounds it.
    wait();
    g_confUpdThread = nullptr;
}

void ServerListUpdateThread::startUpdate()
{
    std::lock_guard locker(mutex);
    if (isRunning()) {
        // Only a sleeping thread takes the request; a running pass answers it.
        if (idle) {
            wakeRequested = true;
            condition.notify_one();
        }
        return;
    }
    stop = false;
    start(InheritPriority);
}

void ServerListUpdateThread::run()
{
    {
        std::lock_guard locker(mutex);
        if (stop)
            return;
    }
    for (;;) {
        updatePass();
        // A new snapshot with whatever the pass stored, list or bootstrap
        // files; windows take it before their next request.
        CurrentServerList::reload();

        std::unique_lock locker(mutex);
        if (stop)
            return;
        // Announced whatever the pass gave: the listeners reload the list.
        signalProvider.emitServersListChanged();
        emit finished();
        idle = true;
        wakeRequested = false;
        condition.wait(locker, [this] { return wakeRequested || stop; });
        idle = false;
        if (stop)
            return;
    }
}

void ServerListUpdateThread::updatePass()
{
    refreshRdapBootstrap();
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    if (!download(serverListUrl(), &buffer))
        return;
    QDomDocument doc;
    const QString path = ServerListLocation::userListPath();
    if (!isServerList(buffer.data(), doc) || !isNewerList(buffer.data(), path))
        return;
    QString error;
    const bool stored = storeServerList(doc, path, &error);
    if (!stored)
        qWarning("The new server list cannot be stored at %s: %s", qPrintable(path), qPrintable(error));
    std::lock_guard locker(mutex);
    storeError = stored ? QString() : error;
}

bool ServerListUpdateThread::isNewerList(const QByteArray &data, const QString &storedPath)
{
    // The loader's own reader: what it cannot read is no list, whatever a DOM makes of it.
    ServerListReader::Content content;
    if (!ServerListReader::read(data, content) || (content.exact.empty() && content.masks.empty()))
        return false;
    // As with the shipped list: only a newer list replaces the stored one.
    const QDateTime stored = ServerListLocation::listDateOf(storedPath);
    return !stored.isValid() || ServerListLocation::listDate(content.date) > stored;
}

QString ServerListUpdateThread::lastStoreError() const
{
    std::lock_guard locker(mutex);
    return storeError;
}

void ServerListUpdateThread::refreshRdapBootstrap()
{
    const QString setting = AppSettings::stringValue(AppSettings::RdapBootstrapUrl).trimmed();
    if (setting.isEmpty())
        return;
    QUrl base(setting, QUrl::StrictMode);
    if (!base.path().endsWith(QLatin1Char('/')))
        base.setPath(base.path() + QLatin1Char('/'));
    const QString folder = RdapBootstrap::userFolder();
    QJsonObject stored = readValidators(folder);
    for (int r = 0; r < RdapBootstrap::registryCount; ++r) {
        {
            std::lock_guard locker(mutex);
            if (stop)
                return;
        }
        const auto registry = RdapBootstrap::Registry(r);
        const QString name = RdapBootstrap::fileName(registry);
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        // Asked only when changed since the copy the user has; a copy that
        // is gone or unreadable is asked for whole.
        Validators validators;
        const QJsonObject known = stored.value(name).toObject();
        if (RdapBootstrap::isStoredCopyValid(registry, folder)) {
            validators.etag = known.value(QLatin1String("etag")).toString().toLatin1();
            validators.lastModified = known.value(QLatin1String("lastModified")).toString().toLatin1();
        }
        const QUrl url = base.resolved(QUrl(name));
        int status = 0;
        const bool secure = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
        const bool fetched = secure ? httpsGet(url, UserAgent::text(false), AppSettings::timeout(), &buffer,
                                               &validators, &status)
                                    : download(url, &buffer);
        // Each file replaces the user's copy only when it is a bootstrap file
        // of its registry; anything else (a 304 among them) leaves the copy
        // in use as it was.
        if (!fetched || !RdapBootstrap::store(registry, buffer.data(), folder))
            continue;
        QJsonObject entry;
        if (!validators.etag.isEmpty())
            entry.insert(QLatin1String("etag"), QString::fromLatin1(validators.etag));
        if (!validators.lastModified.isEmpty())
            entry.insert(QLatin1String("lastModified"), QString::fromLatin1(validators.lastModified));
        stored.insert(name, entry);
        QSaveFile file(validatorsPath(folder));
        const QByteArray text = QJsonDocument(stored).toJson(QJsonDocument::Compact);
        if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size())
            file.commit();
    }
}

QUrl ServerListUpdateThread::serverListUrl()
{
    const QString custom = AppSettings::stringValue(AppSettings::ServerListUrl).trimmed();
    if (!custom.isEmpty())
        return QUrl(custom);
    // The list decides which servers see every query: from the built-in
    // vendor host it comes over TLS; a vendor address of the settings is
    // kept as given.
    QUrl url(AppSettings::vendorPage(QStringLiteral("/servers/")));
    if (AppSettings::stringValue(AppSettings::VendorUrl).trimmed().isEmpty())
        url.setScheme(QStringLiteral("https"));
    return url;
}

bool ServerListUpdateThread::download(const QUrl &url, QIODevice *to)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    const QString userAgent = UserAgent::text(false);
    const int timeoutMs = AppSettings::timeout();
    if (scheme == QLatin1String("http"))
        return httpGet(url, userAgent, timeoutMs, to);
    if (scheme == QLatin1String("https"))
        return httpsGet(url, userAgent, timeoutMs, to);
    return false;
}

bool ServerListUpdateThread::isServerList(const QByteArray &data, QDomDocument &doc)
{
    QDomDocument parsed;
    if (!ServerListDocument::parse(data, parsed))
        return false;
    const QDomElement root = parsed.documentElement();
    if (root.tagName() != QLatin1String("orvalisconfig"))
        return false;
    // An empty list would leave every window without servers.
    if (!hasServerEntry(root.firstChildElement(QStringLiteral("exactservers")), QStringLiteral("exactname"))
        && !hasServerEntry(root.firstChildElement(QStringLiteral("templservers")), QStringLiteral("regexname")))
        return false;
    doc = parsed;
    return true;
}

bool ServerListUpdateThread::storeServerList(QDomDocument &doc, const QString &path, QString *error)
{
    // The file is written as UTF-8, so its declaration must say so.
    const QDomNode first = doc.firstChild();
    if (first.isProcessingInstruction() && first.toProcessingInstruction().target() == QLatin1String("xml"))
        doc.removeChild(first);
    doc.insertBefore(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                     QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")),
                     doc.firstChild());
    const QByteArray text = doc.toString(2).toUtf8();

    // Renamed over the old list only when complete: a crash or a full disk
    // leaves the old list in place.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}
