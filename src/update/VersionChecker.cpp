// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/VersionChecker.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

#include "common/AppSettings.h"
#include "common/Version.h"
#include "net/UserAgent.h"
#include "update/VersionReply.h"

namespace {

// Fetches the version page and turns the reply into one signal. checkVersion() resets the state of
// a check and sendRequest() issues one GET per hop; while it runs, the header and body slots only
// collect bytes and set flags. httpRequestFinished() then decides between another hop, a failure
// and a parsed answer. m_failure keeps the first reason found, and m_reported keeps a check from
// being reported twice.
bool isWebScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

VersionChecker::VersionChecker(QObject *parent)
    : QObject(parent)
    , m_checkUrl(defaultCheckUrl())
    , m_http(new QNetworkAccessManager(this))
    , m_timeoutTimer(new QTimer(this))
{
    m_timeoutTimer->setSingleShot(true);
    m_timeoutTimer->setInterval(defaultTimeoutMs);
    connect(m_timeoutTimer, &QTimer::timeout, this, &VersionChecker::timeExpired);
}

VersionChecker::~VersionChecker()
{
    m_reported = true;
    if (m_reply) {
        // Disconnected before the abort, because abort() emits finished() at once and would
        // otherwise run httpRequestFinished() on an object being destroyed.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        delete m_reply;
    }
}

void VersionChecker::setTimeoutInterval(int ms)
{
    m_timeoutTimer->setInterval(ms);
}

void VersionChecker::checkVersion()
{
    if (m_reply)
        return; // one check at a time; the one in flight reports
    m_reported = false;
    m_redirects = 0;
    m_failure.clear();
    sendRequest();
}

// Runs once per hop, so it clears only what belongs to a single reply. The redirect count and the
// failure reason belong to the whole check and are reset in checkVersion().
void VersionChecker::sendRequest()
{
    m_body.clear();
    m_redirected = false;
    m_aborted = false;

    if (!m_checkUrl.isValid() || !isWebScheme(m_checkUrl) || m_checkUrl.host().isEmpty()) {
        // Report later so that the caller sees the same order as for a network failure.
        m_failure = tr("%1 is no web address").arg(m_checkUrl.toDisplayString());
        QTimer::singleShot(0, this, &VersionChecker::finishWithError);
        return;
    }

    QNetworkRequest request(m_checkUrl);
    // With Qt following redirects itself, neither acceptsRedirect() nor maxRedirects would have a
    // say.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent::text(false));
    request.setRawHeader("Connection", "Keep-Alive");

    m_timeoutTimer->start();
    m_reply = m_http->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &VersionChecker::readResponseHeader);
    connect(m_reply, &QNetworkReply::readyRead, this, &VersionChecker::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &VersionChecker::httpRequestFinished);
}

// Runs on the header signal and again from httpRequestFinished(); the flags make the second pass
// do nothing once the first has decided.
void VersionChecker::readResponseHeader()
{
    if (!m_reply || m_aborted || m_redirected)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means no HTTP response so far, as with a refused connection; the reply's own error
    // then gives the reason.
    if (!status.isValid())
        return;
    const int code = status.toInt();
    if (code == 200)
        return;
    if (code == 301 || code == 302) {
        const QByteArray location = m_reply->rawHeader("Location").trimmed();
        const QUrl next = m_reply->url().resolved(QUrl::fromEncoded(location));
        if (!location.isEmpty() && acceptsRedirect(m_checkUrl, next)) {
            m_checkUrl = next;
            m_redirected = true;
            return;
        }
    }
    failBecause(tr("the server answered HTTP status %1").arg(code));
    m_aborted = true;
    // Aborting from inside the reply's own header signal upsets its error
    // bookkeeping; the queued call is dropped if the reply is gone by then.
    QMetaObject::invokeMethod(m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

void VersionChecker::readBody()
{
    if (!m_reply || !m_reply->isOpen())
        return;
    // Read before the flags are tested, so that the body of a refused or redirected reply is
    // drained from the reply and dropped.
    const QByteArray chunk = m_reply->readAll();
    if (m_aborted || m_redirected)
        return;
    // Keeps m_body within bodyCap: with 8000 bytes held, a chunk adds at most 192 more, and later
    // chunks add nothing.
    m_body += chunk.left(qMax<qsizetype>(0, VersionReply::bodyCap - m_body.size()));
}

// The first reason wins. After a time-out, the "cancelled" error of the aborted reply arrives
// second and must not replace it.
void VersionChecker::failBecause(const QString &why)
{
    if (m_failure.isEmpty())
        m_failure = why;
}

void VersionChecker::timeExpired()
{
    // Recorded before abort(), which runs httpRequestFinished() before it returns. The seconds are
    // rounded up: 1500 ms reads as 2, 20000 ms as 20.
    failBecause(tr("no answer came within %n seconds", nullptr, (m_timeoutTimer->interval() + 999) / 1000));
    m_aborted = true;
    if (m_reply)
        m_reply->abort(); // completes through httpRequestFinished()
}

void VersionChecker::dropReply()
{
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        // Deleted later because this can run inside the reply's own finished() signal. Clearing
        // the pointer is what lets checkVersion() start another check.
        m_reply->deleteLater();
        m_reply = nullptr;
    }
}

void VersionChecker::finishWithError()
{
    m_timeoutTimer->stop();
    dropReply();
    if (m_reported)
        return;
    m_reported = true;
    emit versionCheckFailed(m_failure.isEmpty() ? tr("the server gave no usable answer") : m_failure);
}

void VersionChecker::httpRequestFinished()
{
    m_timeoutTimer->stop();
    if (m_reported || !m_reply) {
        dropReply();
        return;
    }
    // Takes in whatever the earlier signals did not deliver. It may still set m_aborted, so it has
    // to come before the failure test.
    readResponseHeader();
    readBody();

    const bool failed = m_aborted || m_reply->error() != QNetworkReply::NoError;
    if (failed) {
        failBecause(m_reply->errorString());
        finishWithError();
        return;
    }

    if (m_redirected) {
        dropReply();
        // Counted before comparing: five redirects are followed and the sixth fails the check.
        if (++m_redirects > maxRedirects) {
            failBecause(tr("more than %1 redirects").arg(maxRedirects));
            finishWithError();
            return;
        }
        sendRequest();
        return;
    }

    const std::optional<VersionReply> reply = VersionReply::read(m_body);
    if (!reply) {
        failBecause(tr("the answer named no version"));
        finishWithError();
        return;
    }
    m_versionText = reply->version;
    m_buildText = reply->build;
    m_reported = true;
    // The reply is released before the signal, so a slot may call checkVersion() again straight
    // away.
    dropReply();
    m_body.clear();
    emit versionChecked(m_versionText, m_buildText);
}

QUrl VersionChecker::defaultCheckUrl()
{
    // What the host answers decides what the user is told to install: from
    // the built-in vendor host it comes over TLS, as the server list does; a
    // vendor address of the settings is kept as given.
    QUrl url(AppSettings::vendorPage(QStringLiteral("/versioncheck/")));
    if (AppSettings::stringValue(AppSettings::VendorUrl).trimmed().isEmpty())
        url.setScheme(QStringLiteral("https"));
    return url;
}

bool VersionChecker::acceptsRedirect(const QUrl &from, const QUrl &to)
{
    if (!to.isValid() || !isWebScheme(to) || to.host().isEmpty())
        return false;
    // A check that started over TLS stays on it.
    return from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
        || to.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

// Compares major, then minor, then build, each only when the one before is equal. For a program at
// 3.2 build 10, "3.3" is newer with any build, "3.2" only from build 11, and "2.9" never. Text
// that does not match, or a number too large for uint, counts as not newer.
bool VersionChecker::isNewer(const QString &verstr, const QString &build)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+).(\\d+)\\s*$"));
    const QRegularExpressionMatch m = pattern.match(verstr);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    const uint major = m.captured(1).toUInt(&ok);
    if (!ok)
        return false;
    const uint minor = m.captured(2).toUInt(&ok);
    if (!ok)
        return false;
    const QString buildText = build.isEmpty() ? QStringLiteral("0") : build;
    uint buildNo = buildText.trimmed().toUInt(&ok);
    // A missing or unreadable build counts as 0, which can never exceed the program's own, so an
    // equal version is then not newer.
    if (!ok)
        buildNo = 0;

    if (major != majorversion)
        return major > majorversion;
    if (minor != minorversion)
        return minor > minorversion;
    return buildNo > buildnumber;
}
