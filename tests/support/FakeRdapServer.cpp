// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeRdapServer.h"

#include <QFile>
#include <QSslKey>

namespace {

// A file that can't be opened gives an empty array, so the certificate or key built from it is
// null and nothing is reported here.
QByteArray readFile(const char *name)
{
    QFile file(QStringLiteral(KESTOVA_SUPPORT_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A status outside the list, such as 500, still gets a phrase, so a test can use any code.
QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 404: return "Not Found";
    case 429: return "Too Many Requests";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Builds on the process default at the moment the server is constructed. The certificate sent to
// clients and the RSA key must be a matching pair, since the handshake proves ownership of one
// with the other.
QSslConfiguration loopbackTls()
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setLocalCertificate(FakeRdapServer::certificate());
    conf.setPrivateKey(QSslKey(readFile("rdap-loopback-key.pem"), QSsl::Rsa, QSsl::Pem));
    return conf;
}

} // namespace

// Content-Type is always sent, the other two headers only when set. For example redirect(302,
// "/b") becomes status 302 "Found" with an empty body, the default Content-Type and "Location:
// /b".
FakeHttpReply FakeRdapReply::toHttp() const
{
    FakeHttpReply r = FakeHttpReply::withStatus(status, reasonOf(status), body);
    r.headers.append({"Content-Type", contentType});
    if (!location.isEmpty())
        r.headers.append({"Location", location});
    if (!retryAfter.isEmpty())
        r.headers.append({"Retry-After", retryAfter});
    r.delayMs = delayMs;
    return r;
}

FakeRdapServer::FakeRdapServer()
    : FakeHttpServer(QHostAddress(QHostAddress::LocalHost), loopbackTls())
{
    setDefaultReply(FakeRdapReply::notFound().toHttp());
}

QUrl FakeRdapServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("https://%1:%2%3").arg(host()).arg(port()).arg(path));
}

// The reply is converted at once, so changing the caller's object afterwards has no effect on what
// is served.
void FakeRdapServer::setReply(const QByteArray &path, const FakeRdapReply &reply)
{
    FakeHttpServer::setReply(path, reply.toHttp());
}

void FakeRdapServer::setReplies(const QByteArray &path, const QList<FakeRdapReply> &replies)
{
    QList<FakeHttpReply> http;
    for (const FakeRdapReply &reply : replies)
        http << reply.toHttp();
    FakeHttpServer::setReplies(path, http);
}

// Builds a new list from the recorded requests on each call, so a list fetched earlier doesn't
// grow with later requests.
QList<QByteArray> FakeRdapServer::paths() const
{
    QList<QByteArray> out;
    for (const FakeHttpRequest &request : requests())
        out.append(request.target);
    return out;
}

QList<QByteArray> FakeRdapServer::acceptHeaders() const
{
    QList<QByteArray> out;
    for (const FakeHttpRequest &request : requests())
        out.append(request.header("Accept"));
    return out;
}

QSslCertificate FakeRdapServer::certificate()
{
    return QSslCertificate(readFile("rdap-loopback-cert.pem"), QSsl::Pem);
}

// The previous default is saved before it is changed, which is what the destructor puts back.
// Guards that overlap must therefore end in reverse order of creation, or an older default would
// overwrite a newer one.
FakeRdapServer::Trust::Trust() : m_saved(QSslConfiguration::defaultConfiguration())
{
    QSslConfiguration trusting = m_saved;
    // Added to the authorities already there, so certificates that were accepted before still are.
    trusting.addCaCertificate(FakeRdapServer::certificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
}

FakeRdapServer::Trust::~Trust()
{
    QSslConfiguration::setDefaultConfiguration(m_saved);
}
