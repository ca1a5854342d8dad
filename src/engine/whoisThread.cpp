#include "engine/whoisThread.h"

#include "common/AppSettings.h"
#include "config/whoisServerConfig.h"
#include "engine/ResponseFilters.h"
#include "engine/SmartResolver.h"
#include "engine/WhoisTransport.h"

whoisThread::whoisThread(QObject *parent)
    : QThread(parent)
{
    // The window needs the list for its server chooser now; the worker's own
    // copy waits for the first request, so opening a window parses it once.
    guiConfiguration.initialize();
    updateColorConfig();
    configurationUpdated = false;
    // After every pass of the server-list updater the worker reloads its
    // configuration before its next request.
    connect(&updater, &WhoIsConfigUpdateThread::finished, this,
            &whoisThread::configurationIsUpdated);
    connect(&signalProvider, &QGlobalWhoisSignalProvider::colorsWasChanged, this,
            &whoisThread::updateColorConfig);
}

whoisThread::~whoisThread()
{
    {
        // Under the lock, so a worker about to wait cannot miss the wake-up.
        std::lock_guard lock(requestLock);
        m_quit.store(true, std::memory_order_release);
        requestCondition.notify_all();
    }
    // A request in progress finishes its current exchange first; transports
    // stop reading as soon as they see the quit flag.
    wait();
    // Pairs with the run's last unlock: whatever the run touched happened
    // before the members below are destroyed.
    std::lock_guard lock(requestLock);
}

void whoisThread::whoisQuery(const QString &host, quint16 port, const QString &query)
{
    std::lock_guard lock(requestLock);
    pending = Request{host, port, query};
    hasPending = true;
    if (runActive) {
        // The run is waiting, or is about to look for a pending request
        // before it waits or ends: either way it picks this one up.
        requestCondition.notify_one();
        return;
    }
    // The previous run (if any) has decided to end and holds no lock any
    // more; let it return before starting the thread again.
    QThread::wait();
    runActive = true;
    start(InheritPriority);
}

void whoisThread::getWhoisServersList(QStringList &list, bool reload)
{
    std::lock_guard lock(configurationLock);
    if (reload) {
        guiConfiguration.reInitialize();
        // The worker's copy is reloaded at the start of its next request,
        // never under a request in progress.
        configurationUpdated = true;
    }
    guiConfiguration.getWhoisServersList(list);
}

QString whoisThread::getFullFallbackName()
{
    std::lock_guard lock(configurationLock);
    const whoisServerConfig *fallback = guiConfiguration.getSuperServer();
    if (!fallback)
        return QString(); // matches no entry of the window's server chooser
    return tr("%1:%2").arg(fallback->name).arg(fallback->port);
}

void whoisThread::addUserServer(const QString &name)
{
    std::lock_guard lock(configurationLock);
    guiConfiguration.addUserServer(name);
}

orvalisConfig &whoisThread::workerConfiguration()
{
    loadWorkerConfiguration();
    return configuration;
}

void whoisThread::loadWorkerConfiguration()
{
    if (configurationLoaded)
        return;
    configurationLoaded = true;
    configuration.initialize();
}

void whoisThread::configurationIsUpdated()
{
    std::lock_guard lock(configurationLock);
    configurationUpdated = true;
}

void whoisThread::updateColorConfig()
{
    styles.reload();
}

QStringList whoisThread::separatorFragments()
{
    const QString gap = QStringLiteral("<table width=\"100%\" height=\"5\"><tr><td></td></tr></table>");
    return {gap,
            QStringLiteral(
                "<table width=\"100%\" height=\"2\" bgcolor=\"black\"><tr><td></td></tr></table>"),
            gap};
}

void whoisThread::run()
{
    std::unique_lock lock(requestLock);
    for (;;) {
        const Request request = pending;
        hasPending = false;
        if (quitRequested()) {
            runActive = false;
            return;
        }
        lock.unlock();

        {
            std::lock_guard configLock(configurationLock);
            if (configurationUpdated) {
                configurationUpdated = false;
                configuration.reInitialize();
                configurationLoaded = true;
            } else {
                loadWorkerConfiguration();
            }
        }

        QString errorText;
        int errorCode = 0;
        const int result =
            whoisMain(request.host, request.port, request.query, errorText, errorCode);
        for (const QString &fragment : separatorFragments())
            Q_EMIT message(fragment);

        lock.lock();
        if (result < 0) {
            Q_EMIT error(errorCode, errorText);
            Q_EMIT finished();
            // A failed run ends. A request handed over while it was ending
            // starts a fresh run here, in place of the restart the hand-over
            // would otherwise have to make.
            if (hasPending && !quitRequested())
                continue;
            runActive = false;
            return;
        }
        Q_EMIT finished();
        requestCondition.wait(lock, [this] { return hasPending || quitRequested(); });
        if (quitRequested()) {
            runActive = false;
            return;
        }
    }
}

int whoisThread::whoisMain(QString host, quint16 port, QString query, QString &errorText,
                           int &errorCode)
{
    const QString reduced = stripUrl(query);
    if (reduced != query) {
        Q_EMIT message(tr("> Query %1 was changed to %2")
                           .arg(query.toHtmlEscaped(), reduced.toHtmlEscaped()));
        query = reduced;
    }
    if (host.isEmpty() || port == 0)
        return smartMain(query, errorText, errorCode);

    Q_EMIT message(tr("> <b>Starting whois request: host=%1, port=%2, query=%3</b>")
                       .arg(host.toHtmlEscaped(), QString::number(port), query.toHtmlEscaped()));
    QStringList lines;
    if (simpleRequest(host, port, query, errorText, errorCode, lines, false) < 0) {
        emitMarked(LogLineMarker::Error,
                   tr("> <span style=\"%1 color: %2;\">Socket error: %3</span>"), errorText);
        return -1;
    }
    emitAnswer(host, lines);
    emitRaw(lines);
    Q_EMIT message(tr("> Request completed succesfully"));
    return 0;
}

int whoisThread::smartMain(const QString &query, QString &errorText, int &errorCode)
{
    return SmartResolver(*this).resolve(query, errorText, errorCode);
}

void whoisThread::setTimeoutOverride(int ms)
{
    m_timeoutOverride.store(ms, std::memory_order_release);
}

int whoisThread::requestTimeout() const
{
    if (const int override = m_timeoutOverride.load(std::memory_order_acquire); override > 0)
        return override;
    // A stored zero or negative value would make every wait unbounded.
    const int timeout = AppSettings::timeout();
    return timeout > 0 ? timeout : AppSettings::defaultValue(AppSettings::Timeout).toInt();
}

void whoisThread::reportNotes(const WhoisTransport::Notes &notes)
{
    if (notes.tooManyLines) {
        emitMarked(LogLineMarker::Warning,
                   tr("> <span style=\"%1 color: %2;\">Answer cut: only the first %3 lines were "
                      "kept</span>"),
                   QString::number(WhoisTransport::defaultMaxAnswerLines));
    }
    if (notes.truncated) {
        emitMarked(LogLineMarker::Warning,
                   tr("> <span style=\"%1 color: %2;\">Answer cut: only the first %3 bytes were "
                      "kept</span>"),
                   QString::number(WhoisTransport::defaultMaxAnswerBytes));
    }
    if (notes.timeLimitHit) {
        emitMarked(LogLineMarker::Warning,
                   tr("> <span style=\"%1 color: %2;\">Answer cut: the server kept sending for "
                      "more than %3 seconds</span>"),
                   QString::number(qint64(requestTimeout()) * WhoisTransport::readPhaseTimeouts
                                   / 1000));
    }
    if (notes.stalled) {
        emitMarked(LogLineMarker::Warning,
                   tr("> <span style=\"%1 color: %2;\">Answer cut: the server sent nothing for %3 "
                      "seconds without closing the connection; the answer may be incomplete</span>"),
                   QString::number(requestTimeout() / 1000.0));
    }
    // A redirect could send the request to any host or scheme; the user is
    // told where to, and sees the page that said so.
    if (!notes.redirectNotFollowed.isEmpty()) {
        emitMarked(LogLineMarker::Warning,
                   tr("> <span style=\"%1 color: %2;\">The gateway redirected to %3; redirects "
                      "are not followed, so the gateway's own page is shown</span>"),
                   notes.redirectNotFollowed.toDisplayString());
    }
}

int whoisThread::simpleRequest(const QString &host, quint16 port, const QString &query,
                               QString &errorText, int &errorCode, QStringList &lines, bool utf8,
                               bool rwhois)
{
    WhoisTransport::Options options;
    options.timeoutMs = requestTimeout();
    options.utf8 = utf8;
    options.rwhois = rwhois;
    options.cancelled = [this] { return quitRequested(); };
    WhoisTransport::Notes notes;
    const int result = WhoisTransport::simpleRequest(host, port, query, errorText, errorCode,
                                                     lines, options, &notes);
    reportNotes(notes);
    return result;
}

int whoisThread::httpGetRequest(const QString &host, quint16 port, const QString &url,
                                QString &errorText, int &errorCode, QStringList &lines, bool secure)
{
    WhoisTransport::Options options;
    options.timeoutMs = requestTimeout();
    options.secure = secure;
    WhoisTransport::Notes notes;
    const int result = WhoisTransport::httpGetRequest(host, port, url, errorText, errorCode, lines,
                                                      options, &notes);
    reportNotes(notes);
    return result;
}

int whoisThread::httpPostRequest(const QString &host, quint16 port, const QString &path,
                                 const QString &body, QString &errorText, int &errorCode,
                                 QStringList &lines, bool secure)
{
    WhoisTransport::Options options;
    options.timeoutMs = requestTimeout();
    options.secure = secure;
    WhoisTransport::Notes notes;
    const int result = WhoisTransport::httpPostRequest(host, port, path, body, errorText,
                                                       errorCode, lines, options, &notes);
    reportNotes(notes);
    return result;
}

QString whoisThread::stripUrl(const QString &text)
{
    return ResponseFilters::stripUrl(text);
}

QString whoisThread::rightDomainTruncate(const QString &domain, int count)
{
    return ResponseFilters::rightDomainTruncate(domain, count);
}

void whoisThread::preStrip(QStringList &lines, const QRegularExpression &pattern)
{
    ResponseFilters::preStrip(lines, pattern);
}

void whoisThread::stripHTML(QStringList &lines, bool simple)
{
    ResponseFilters::stripHTML(lines, simple);
}

void whoisThread::requestMessage(int kind, const QString &host, int port, const QString &query)
{
    QString name;
    switch (kind) {
    case whoisServerConfig::Whois: name = QStringLiteral("WHOIS"); break;
    case whoisServerConfig::RWhois: name = QStringLiteral("RWHOIS"); break;
    case whoisServerConfig::HttpGet: name = QStringLiteral("HTTP GET"); break;
    case whoisServerConfig::HttpPost: name = QStringLiteral("HTTP POST"); break;
    case whoisServerConfig::Rdap: name = QStringLiteral("RDAP"); break;
    default: break;
    }
    Q_EMIT message(tr("> <i>Starting %1 request: host=%2, port=%3, query=%4</i>")
                       .arg(name, host.toHtmlEscaped(), QString::number(port),
                            query.toHtmlEscaped()));
}

void whoisThread::emitMarked(MessageKind kind, const QString &lineTemplate, const QString &text)
{
    Q_EMIT message(styles.mark(kind, lineTemplate, text));
}

void whoisThread::emitAnswer(const QString &serverName, const QStringList &lines)
{
    Q_EMIT answerChunk(serverName, lines);
}

void whoisThread::emitRaw(const QStringList &lines)
{
    Q_EMIT rawChunk(lines.join(QLatin1Char('\n')));
}
