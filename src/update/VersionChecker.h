// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include "update/VersionReply.h"

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Asks the vendor's web host for the newest release with one asynchronous GET
// in the calling (GUI) thread. Exactly one of versionChecked() and
// versionCheckFailed() reports each check.
class VersionChecker : public QObject
{
    Q_OBJECT
public:
    explicit VersionChecker(QObject *parent);
    ~VersionChecker() override;

    void checkVersion();

    // The vendor's check page: over HTTPS from the built-in host, as given
    // for a vendor address of the settings.
    static QUrl defaultCheckUrl();
    // Whether a redirect from one check address to another is followed: to
    // http or https only, and never from https down to plain http.
    static bool acceptsRedirect(const QUrl &from, const QUrl &to);

    // True when the release the host named is newer than this program.
    static bool isNewer(const QString &verstr, const QString &build);

    static constexpr int defaultTimeoutMs = 20000;
    static constexpr int maxRedirects = 5;
    // Body lines are read like this many bytes of buffer, line feed included.
    static constexpr int maxLineBytes = VersionReply::maxLineBytes;

    QUrl checkUrl() const { return m_checkUrl; }
    void setCheckUrl(const QUrl &url) { m_checkUrl = url; }
    // Bounds the whole exchange, redirects included.
    void setTimeoutInterval(int ms);

signals:
    void versionChecked(QString verstr, QString build);
    // why: what stopped the check, in words ("Connection refused").
    void versionCheckFailed(QString why);

private slots:
    void httpRequestFinished();
    void readResponseHeader();
    void readBody();
    void timeExpired();

private:
    void sendRequest();
    void finishWithError();
    void dropReply();
    // The reason the check fails, kept until it is reported.
    void failBecause(const QString &why);

    QUrl m_checkUrl;
    QNetworkAccessManager *m_http = nullptr;
    QTimer *m_timeoutTimer = nullptr;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    QString m_versionText;
    QString m_buildText;
    int m_redirects = 0;
    bool m_aborted = false;
    bool m_redirected = false;
    bool m_reported = false;
    QString m_failure;
};
