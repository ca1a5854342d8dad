// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

#include "common/QGlobalWhoisSignalProvider.h"
#include "config/ListPattern.h"
#include "config/whoisServerConfig.h"

class QDomElement;
class QUrl;
class RdapBootstrap;
class ServerListIndex;
struct ServerElement;

// The server configuration: the servers of the server list with their lookups,
// the fallback server and the servers the user added. Not shared: every owner
// (a query worker, a preferences dialog) holds an instance of its own.
//
// Record pointers handed out by the lookups stay valid and unchanged until the
// next clearConfig() (directly, through reInitialize() or destruction). Records
// that getSuperServer() builds for a fallback named in the settings stay valid
// and unchanged for the life of the instance.
//
// No lock of its own: one owner at a time (a query worker guards its instance
// with its configuration lock).
class orvalisConfig : public QObject
{
    Q_OBJECT
public:
    explicit orvalisConfig(QObject *parent = nullptr);
    ~orvalisConfig() override;

    // Full path of the per-user server list.
    static QString configPath();

    // Reads the list at configPath() unless already initialised.
    void initialize();
    // Reads the list from a file of the caller's choice (same rules).
    void initializeFrom(const QString &path);
    void clearConfig();
    void reInitialize();
    bool isInitialized() const { return initialized; }
    // Issue date of the loaded list ("datetime"), "1975-01-10 12:20" when absent.
    QDateTime configDate() const { return listDate; }

    void loadExactServers(QDomElement &element);
    void loadMaskServers(QDomElement &element);

    const whoisServerConfig *findConfigByName(const QString &host) const;
    const whoisServerConfig *findConfigByDomainName(const QString &domain, bool useDefault,
                                                    bool includeMasks) const;
    const whoisServerConfig *findConfigByHandle(const QString &handle, bool useDefault) const;
    // Address blocks and AS numbers: a refreshed RDAP bootstrap file the
    // updater stored names the registry first, unless the list knows a more
    // specific block (a national registry's, a transferred AS number).
    const whoisServerConfig *findConfigByIP(const QString &address, bool useDefault,
                                            bool includeMasks) const;
    // useDefault: an AS number no block holds goes to whois.iana.org, whose
    // answer refers on (only for lists that carry AS blocks at all).
    const whoisServerConfig *findConfigByAsNumber(quint32 number, bool useDefault) const;
    // The fallback server: the list's super server, or the one named in the
    // settings; null when there is none.
    const whoisServerConfig *getSuperServer();

    // "host:port" with 43 as the default port; "Smart (Automatic)" unchanged.
    static QString normalizeHostName(const QString &host);
    static QString smartServerName();
    // Whether an answer says the server holds nothing for the query: empty,
    // or matched by a no-match pattern of the list within budgetMs.
    bool isNotFoundAnswer(const QString &answer, int budgetMs = ListPattern::searchBudgetMs) const;

    void setSuperServer(QString server);
    static bool isFallbackExcusive();

    void loadUserServersList();
    void saveUserServersList();
    void addUserServer(const QString &server);
    QStringList userServersList() const { return userServers; }
    // The host:port choices offered to the user, promoted hosts first.
    void getWhoisServersList(QStringList &list);
    // The three hosts moved to the front of the choices, in promotion order.
    static QStringList promotedHosts();

    // A record of the list, shared with the parsed list it came from: loading
    // a list copies no record.
    using Record = std::shared_ptr<const whoisServerConfig>;
    const std::map<QString, Record> &exactServerMap() const { return exactServers; }
    const std::vector<Record> &maskServerList() const { return maskServers; }
    const QStringList &notFoundMaskList() const { return notFoundMasks; }

public Q_SLOTS:
    void setFallbackExclusive(bool val);

private:
    void buildIndex();
    void addExactServer(const ServerElement &server);
    void addExactServer(Record record, bool isSuperServer);
    void addMaskServer(const ServerElement &server);
    // The list's record of the regional registry behind one of these RDAP services.
    const whoisServerConfig *registryOf(const QList<QUrl> &rdapServices) const;

    QDateTime listDate;
    const whoisServerConfig *superServer = nullptr;
    // Records built for a fallback named in the settings. A built record is
    // never changed or freed while the instance lives, so a query thread may
    // keep using one while another thread asks for the fallback again.
    std::vector<std::unique_ptr<whoisServerConfig>> fallbackServers;
    QMutex fallbackLock;
    std::map<QString, Record> exactServers;
    // Exact servers replaced by a later entry of the same name, kept because
    // the super server may point at one.
    std::vector<Record> replacedServers;
    std::vector<Record> maskServers;
    QStringList userServers;
    QStringList notFoundMasks;
    QGlobalWhoisSignalProvider signalProvider;
    bool initialized = false;
    std::unique_ptr<ServerListIndex> index;
    // The number registries the updater refreshed; null when there are none.
    std::unique_ptr<const RdapBootstrap> refreshedBootstrap;
    bool hasAsBlocks = false;

    Q_DISABLE_COPY_MOVE(orvalisConfig)
};
