// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QThread>
#include <QUrl>

#include <condition_variable>
#include <mutex>

#include "common/SignalHub.h"

class QByteArray;
class QDomDocument;
class QIODevice;

// The one process-wide server list updater behind every ServerListUpdater.
// Idle until the first startUpdate(); afterwards it sleeps on the wait
// condition between passes. Each pass downloads the list, stores it when it is
// a server list the loader reads and newer than the stored one, and announces
// the end of the pass whatever happened.
// Created by the first facade and deleted with the last, in the GUI thread.
class ServerListUpdateThread : public QThread
{
    Q_OBJECT
public:
    static ServerListUpdateThread *getGlobalWhoisConfigUpdater();

    // What a conditional download sends and gets back ("ETag", "Last-Modified").
    struct Validators
    {
        QByteArray etag;
        QByteArray lastModified;
    };

    // Starts a pass unless one is running; a request during a pass is answered
    // by that pass.
    void startUpdate();

    // Where the list is fetched from: the setting "General/serverlisturl" when
    // it holds a URL, else "/servers/" on the vendor's web host (over HTTPS for the built-in one).
    static QUrl serverListUrl();
    // True when data is a server list that may replace the stored one; doc then
    // holds it.
    static bool isServerList(const QByteArray &data, QDomDocument &doc);
    // True when the list reader takes data as a list with servers, dated
    // after the list stored at storedPath (any date when none is stored).
    static bool isNewerList(const QByteArray &data, const QString &storedPath);
    // Writes doc to path as UTF-8 with two-space indentation, through a
    // temporary file renamed over the old one; false with error set when it
    // cannot.
    static bool storeServerList(QDomDocument &doc, const QString &path, QString *error = nullptr);
    // Why the last list that came could not be stored; empty when it was.
    QString lastStoreError() const;

    static ServerListUpdateThread *g_confUpdThread;
    qint32 refCount = 0;

Q_SIGNALS:
    // End of an update pass (not QThread's end-of-thread signal).
    void finished();

protected:
    void run() override;

private:
    ServerListUpdateThread();
    ~ServerListUpdateThread() override;
    friend class ServerListUpdater;

    void updatePass();
    // Fetches dns.json, ipv4.json, ipv6.json and asn.json from the bootstrap
    // location of the settings (none when it is empty).
    void refreshRdapBootstrap();
    static bool download(const QUrl &url, QIODevice *to);

    SignalHub signalProvider;
    // Standard locks: the thread sanitizer cannot follow a QMutex released
    // inside Qt's own wait.
    mutable std::mutex mutex;
    std::condition_variable condition;
    bool stop = false;
    // The thread sleeps between passes and a request has woken it.
    bool idle = false;
    bool wakeRequested = false;
    QString storeError; // guarded by mutex

    Q_DISABLE_COPY_MOVE(ServerListUpdateThread)
};
