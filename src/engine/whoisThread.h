#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "common/QGlobalWhoisSignalProvider.h"
#include "config/orvalisConfig.h"
#include "config/WhoIsConfigUpdateThread.h"
#include "engine/LogLineMarker.h"
#include "engine/WhoisTransport.h"

// The WHOIS requests of one query window, carried out one at a time in a
// thread of their own. The window hands a request over with whoisQuery() and
// hears back through five signals, which reach it queued, in emission order.
//
// Threads: the object lives in the GUI thread; construction, destruction,
// whoisQuery(), getWhoisServersList(), getFullFallbackName(), addUserServer()
// and both slots run there. run() and every operation marked "worker thread"
// run in the worker thread and emit the signals from there.
//
// Two configurations: the worker thread resolves against `configuration`,
// which only it touches (read at its first request, reloaded at the start of
// a request when a new server list was announced); the GUI-side calls use
// `guiConfiguration`. A running request therefore never sees records change
// under it, and the window never waits for a request to read the server list.
class whoisThread : public QThread
{
    Q_OBJECT
public:
    using MessageKind = LogLineMarker::Kind;

    explicit whoisThread(QObject *parent = nullptr);
    ~whoisThread() override;

    // Hands a request over and returns at once. An empty host (or port 0)
    // asks for smart resolution.
    void whoisQuery(const QString &host, quint16 port, const QString &query);
    void getWhoisServersList(QStringList &list, bool reload);
    // "name:port" of the fallback server, empty when the configuration has none.
    QString getFullFallbackName();
    void addUserServer(const QString &name);

    // --- worker thread ---

    // Carries out one request: 0 done (answered, nothing found or stopped),
    // -1 the named server failed, -2/-3/-4/-5 a WHOIS/HTTP GET/HTTP POST/RDAP
    // server of smart resolution failed.
    int whoisMain(QString host, quint16 port, QString query, QString &errorText, int &errorCode);

    // Transports; each reads the time-out from the settings at every call and
    // logs a warning line when the answer had to be cut. `rwhois` ends the
    // answer at a line "%ok" or one starting with "%error".
    int simpleRequest(const QString &host, quint16 port, const QString &query, QString &errorText,
                      int &errorCode, QStringList &lines, bool utf8, bool rwhois = false);
    // `secure`: the gateway speaks HTTPS.
    int httpGetRequest(const QString &host, quint16 port, const QString &url, QString &errorText,
                       int &errorCode, QStringList &lines, bool secure = false);
    int httpPostRequest(const QString &host, quint16 port, const QString &path,
                        const QString &body, QString &errorText, int &errorCode,
                        QStringList &lines, bool secure = false);

    // Filters.
    static QString stripUrl(const QString &text);
    static QString rightDomainTruncate(const QString &domain, int count);
    static void preStrip(QStringList &lines, const QRegularExpression &pattern);
    static void stripHTML(QStringList &lines, bool simple);

    // Emits the line that opens a request to a chosen server; kind is a
    // whoisServerConfig::ServerType.
    void requestMessage(int kind, const QString &host, int port, const QString &query);
    // Emits a marked line: the template's %1 and %2 take the kind's style and
    // colour, %3 (if given) the HTML-escaped text.
    void emitMarked(MessageKind kind, const QString &lineTemplate, const QString &text = QString());
    // Emits a log line as it is; the caller escapes what came from outside.
    void emitLine(const QString &html) { Q_EMIT message(html); }
    void emitAnswer(const QString &serverName, const QStringList &lines);
    void emitRaw(const QStringList &lines);
    // Set once the owner is being destroyed: stop before asking the next server.
    bool quitRequested() const { return m_quit.load(std::memory_order_acquire); }
    // Loaded from the stored list at the first call or request. Worker
    // thread, or any thread before the first request.
    orvalisConfig &workerConfiguration();
    // A network time-out (ms) used in place of the stored one; 0 or less
    // goes back to the stored value. Any thread.
    void setTimeoutOverride(int ms);
    const LogLineMarker &logMarker() const { return styles; }

    // The three fragments that close every request in the log.
    static QStringList separatorFragments();

public Q_SLOTS:
    void configurationIsUpdated();
    void updateColorConfig();

Q_SIGNALS:
    void finished();
    void error(int socketError, const QString &message);
    void message(QString msg);
    void answerChunk(QString servName, const QStringList &chunk);
    void rawChunk(const QString &chunk);

protected:
    void run() override;

private:
    struct Request
    {
        QString host;
        quint16 port = 0;
        QString query;
    };

    int smartMain(const QString &query, QString &errorText, int &errorCode);
    void loadWorkerConfiguration();
    int requestTimeout() const;
    void reportNotes(const WhoisTransport::Notes &notes);

    // Standard locks rather than QMutex/QWaitCondition: the thread sanitizer
    // sees these, and the run's hand-over is checked with it.
    std::mutex requestLock;
    std::mutex configurationLock;
    std::condition_variable requestCondition;
    std::atomic<bool> m_quit{false};
    std::atomic<int> m_timeoutOverride{0};
    orvalisConfig configuration;
    // Whether `configuration` has been read; same threads as `configuration`.
    bool configurationLoaded = false;
    orvalisConfig guiConfiguration;
    // Guarded by requestLock.
    Request pending;
    bool hasPending = false;
    bool runActive = false;
    WhoIsConfigUpdateThread updater;
    // Guarded by configurationLock.
    bool configurationUpdated = false;
    LogLineMarker styles;
    QGlobalWhoisSignalProvider signalProvider;
};
