// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ServerListLocation.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include "common/ShippedData.h"
#include "common/Clock.h"
#include "config/ServerListCache.h"
#include "config/ServerListDocument.h"

namespace {

const QString listFileName = QStringLiteral("serverslist.xml");

struct Overrides
{
    QMutex mutex;
    QString user;
    QString machine;
    QString shipped;
    bool machineSet = false;
    bool prepared = false;
    QStringList notices;
};

Overrides &overrides()
{
    static Overrides o;
    return o;
}

bool writeCopy(const QString &from, const QString &to)
{
    const std::optional<QByteArray> read = ServerListDocument::readFile(from);
    if (!read || read->size() > ServerListDocument::maxFileSize)
        return false;
    const QByteArray &data = *read;
    // Written rather than copied: a copy of a compiled-in resource would be
    // read-only and the updater could never replace it.
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly) || target.write(data) != data.size() || !target.commit()) {
        qWarning().noquote() << QStringLiteral("Server list: cannot write %1: %2").arg(to, target.errorString());
        return false;
    }
    return true;
}

// The user list moved aside next to itself; empty when it could not be moved.
QString moveAside(const QString &path)
{
    const QString stamp = Clock::nowUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.corrupt-%2").arg(path, stamp);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.corrupt-%2-%3").arg(path, stamp).arg(n);
    return QFile::rename(path, aside) ? aside : QString();
}

} // namespace

QString ServerListLocation::userListPath()
{
    {
        QMutexLocker locker(&overrides().mutex);
        if (!overrides().user.isEmpty())
            return overrides().user;
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/')
        + listFileName;
}

QString ServerListLocation::machineListPath()
{
    {
        QMutexLocker locker(&overrides().mutex);
        if (overrides().machineSet)
            return overrides().machine;
    }
    // The last config location is the system-wide XDG folder (/etc/xdg/...);
    // in test mode there is only the per-user one.
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation);
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (locations.size() < 2 || locations.last() == user)
        return QString();
    return locations.last() + QLatin1Char('/') + listFileName;
}

QString ServerListLocation::shippedListPath()
{
    QMutexLocker locker(&overrides().mutex);
    return overrides().shipped.isEmpty() ? ShippedData::path(listFileName) : overrides().shipped;
}

void ServerListLocation::overridePaths(const QString &user, const QString &machine, const QString &shipped)
{
    QMutexLocker locker(&overrides().mutex);
    overrides().user = user;
    overrides().machine = machine;
    overrides().machineSet = !machine.isEmpty();
    overrides().shipped = shipped;
    overrides().prepared = false;
}

void ServerListLocation::resetOverrides()
{
    overridePaths(QString(), QString(), QString());
}

void ServerListLocation::prepareUserList()
{
    {
        QMutexLocker locker(&overrides().mutex);
        if (overrides().prepared)
            return;
        overrides().prepared = true;
    }
    provision(userListPath(), machineListPath(), shippedListPath());
}

bool ServerListLocation::provision(const QString &user, const QString &machine, const QString &shipped)
{
    QDir().mkpath(QFileInfo(user).absolutePath());
    bool wrote = false;
    // A list that cannot be read would make every automatic lookup fail.
    QString why;
    if (QFile::exists(user) && !ServerListCache::isReadable(user, &why)) {
        const QString aside = moveAside(user);
        const QString source = !machine.isEmpty() && QFile::exists(machine) ? machine : shipped;
        const QString notice = aside.isEmpty()
            //: %1 the server list file's path, %2 why it cannot be read.
            ? tr("The server list %1 cannot be read (%2) and could not be moved aside.")
                  .arg(QDir::toNativeSeparators(user), why)
            //: %1 the unreadable file's path, %2 why, %3 where it was moved, %4 the list used instead.
            : tr("The server list %1 could not be read (%2). It was moved to %3 and the list %4 is used "
                 "instead.")
                  .arg(QDir::toNativeSeparators(user), why, QDir::toNativeSeparators(aside),
                       QDir::toNativeSeparators(source));
        qWarning().noquote() << notice;
        QMutexLocker locker(&overrides().mutex);
        overrides().notices << notice;
    }
    if (!QFile::exists(user)) {
        if (!machine.isEmpty() && QFile::exists(machine))
            wrote = writeCopy(machine, user);
        else if (!shipped.isEmpty() && QFile::exists(shipped))
            wrote = writeCopy(shipped, user);
    }
    // An upgraded program brings a newer list than the one stored; a stored
    // list that cannot be read counts as older than any.
    if (!shipped.isEmpty() && QFile::exists(shipped) && QFile::exists(user)) {
        const QDateTime shippedDate = listDateOf(shipped);
        const QDateTime storedDate = listDateOf(user);
        if (shippedDate.isValid() && (!storedDate.isValid() || shippedDate > storedDate))
            wrote = writeCopy(shipped, user) || wrote;
    }
    return wrote;
}

QStringList ServerListLocation::takeNotices()
{
    QMutexLocker locker(&overrides().mutex);
    return std::exchange(overrides().notices, QStringList());
}

QDateTime ServerListLocation::listDateOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD)
            return {};
        if (token != QXmlStreamReader::StartElement)
            continue;
        return listDate(reader.attributes().value(QLatin1String("datetime")).toString());
    }
    return {};
}

QDateTime ServerListLocation::listDate(const QString &datetime)
{
    // "yyyy-MM-dd HH:mm" is an ISO date and time with a space between: read
    // as such, without the general format parser, which costs every start
    // far more.
    const QStringView text(datetime);
    if (text.size() == 16 && text.at(10) == QLatin1Char(' ')) {
        const QDate date = QDate::fromString(text.first(10), Qt::ISODate);
        const QTime time = QTime::fromString(text.sliced(11), Qt::ISODate);
        if (date.isValid() && time.isValid())
            return QDateTime(date, time);
    }
    return QDateTime(QDate(1975, 1, 10), QTime(12, 20));
}
