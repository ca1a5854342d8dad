// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ServerListDiskCache.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

#include <sys/stat.h>
#include <zlib.h>

#include "common/Clock.h"
#include "config/ServerListDocument.h"
#include "config/ServerListRecords.h"

namespace {

constexpr quint32 magic = 0x4b534c43; // "KSLC"
const QString entryPrefix = QStringLiteral("serverlist-");
const QString entrySuffix = QStringLiteral(".cache");
// Entries of lists that are no longer used are pruned, oldest first.
constexpr int maxEntries = 8;
// Far more than the records of the largest list the reader accepts.
constexpr qint64 maxEntrySize = 4 * qint64(ServerListDocument::maxFileSize) + 4096;

// A check of the bytes for a cache of this machine, which no one forges: a
// CRC-32 finds damage and changes, in far less time than SHA-1.
quint32 checksum(QByteArrayView bytes)
{
    return quint32(crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef *>(bytes.data()),
                           size_t(bytes.size())));
}

// A file changed this soon before its entry was written may change again
// within the same tick of the file system's clock, leaving its times as
// they were: such an entry is checked against the file's bytes.
constexpr qint64 sameTickMarginMs = 3000;

// What a list file's status says of its bytes. Every write, rename or
// change of its times moves the status change time on.
struct SourceStamp
{
    qint64 size = -1;
    qint64 modified = 0; // ms since the epoch
    qint64 changed = 0;  // status change, ms since the epoch

    static SourceStamp of(const QString &path)
    {
        // The times as the system gives them: through local time, as
        // QFileInfo hands them out, they cost more than the rest of a check.
        struct stat status;
        if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
            return {};
        return {qint64(status.st_size), milliseconds(status.st_mtim), milliseconds(status.st_ctim)};
    }
    static qint64 milliseconds(const timespec &time) { return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000; }
    friend bool operator==(const SourceStamp &, const SourceStamp &) = default;
};

QDataStream &operator<<(QDataStream &out, const SourceStamp &stamp)
{
    return out << stamp.size << stamp.modified << stamp.changed;
}

QDataStream &operator>>(QDataStream &in, SourceStamp &stamp)
{
    return in >> stamp.size >> stamp.modified >> stamp.changed;
}

// What an entry says of itself before its records.
struct EntryHeader
{
    SourceStamp stamp;
    // Made within seconds of the list's last change: its bytes are checked
    // at each use, until they prove settled.
    bool checkBytes = true;
    quint32 sourceCrc = 0;
    quint32 payloadCrc = 0;
};

QDataStream &operator<<(QDataStream &out, const EntryHeader &header)
{
    return out << header.stamp << header.checkBytes << header.sourceCrc << header.payloadCrc;
}

QDataStream &operator>>(QDataStream &in, EntryHeader &header)
{
    return in >> header.stamp >> header.checkBytes >> header.sourceCrc >> header.payloadCrc;
}

// Whole or not at all: another instance may be reading the entry.
bool writeEntry(const QString &path, const EntryHeader &header, QByteArrayView payload)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << magic << ServerListDiskCache::formatVersion << header
            << QByteArray::fromRawData(payload.data(), payload.size());
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void pruneEntries(const QString &folder)
{
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList({entryPrefix + QLatin1Char('*') + entrySuffix}, QDir::Files,
                                                    QDir::Time);
    for (qsizetype i = maxEntries; i < entries.size(); ++i)
        QFile::remove(entries.at(i).filePath());
}

} // namespace

QString ServerListDiskCache::entryPath(const QString &sourcePath)
{
    const QByteArray key = QCryptographicHash::hash(QFileInfo(sourcePath).absoluteFilePath().toUtf8(),
                                                    QCryptographicHash::Sha1)
                               .toHex()
                               .left(16);
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1Char('/') + entryPrefix
        + QString::fromLatin1(key) + entrySuffix;
}

// An entry mapped into memory and checked against the list file it belongs to.
class ServerListDiskCache::Entry
{
public:
    // Whether the records' bytes are checked too, or only that the entry
    // belongs to the list file as it is.
    enum Check { Whole, SourceOnly };

    // source: the list's bytes when the caller has read them; they are then
    // checked against the entry whatever the file's status says.
    Entry(const QString &sourcePath, const QByteArray *source, Check check)
        : m_file(entryPath(sourcePath))
    {
        if (!m_file.open(QIODevice::ReadOnly) || m_file.size() > maxEntrySize)
            return;
        const qint64 size = m_file.size();
        if (check == SourceOnly) {
            // What the entry says of itself is all that is checked.
            m_bytes = m_file.read(headSize);
        } else {
            // Mapped rather than read: only the pages decoded are touched.
            // Entries are only ever replaced whole (QSaveFile), so a mapping
            // stays intact.
            const uchar *mapped = size > 0 ? m_file.map(0, size) : nullptr;
            m_bytes = mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size) : m_file.readAll();
        }
        QDataStream in(m_bytes);
        in.setVersion(QDataStream::Qt_6_4);
        quint32 fileMagic = 0;
        quint32 version = 0;
        in >> fileMagic >> version;
        if (in.status() != QDataStream::Ok || fileMagic != magic || version != formatVersion)
            return;
        quint32 payloadSize = 0;
        // The payload, written as a byte array, closes the entry; it is read
        // in place rather than copied out of the stream.
        in >> m_header >> payloadSize;
        const qint64 payloadStart = in.device()->pos();
        if (in.status() != QDataStream::Ok || size - payloadStart != qint64(payloadSize)
            || !(m_header.stamp == SourceStamp::of(sourcePath)))
            return;
        if (source || m_header.checkBytes) {
            const std::optional<QByteArray> read = source ? std::nullopt : ServerListDocument::readFile(sourcePath);
            const QByteArray *bytes = source ? source : read ? &*read : nullptr;
            if (!bytes || bytes->size() != m_header.stamp.size || checksum(*bytes) != m_header.sourceCrc)
                return;
        }
        m_belongs = true;
        if (check == SourceOnly)
            return;
        const QByteArrayView payload = QByteArrayView(m_bytes).sliced(payloadStart);
        if (checksum(payload) == m_header.payloadCrc)
            m_payload = payload;
    }

    // Whether the entry was made from the list file as it is.
    bool belongs() const { return m_belongs; }
    // The records' bytes, checked; empty when the entry is missing, damaged
    // or stale, and when only the source was checked.
    QByteArrayView payload() const { return m_payload; }

    // An entry whose bytes were checked, of a list whose last change is now
    // long enough ago, is written again to be trusted on the list's status.
    void settle(const QString &sourcePath) const
    {
        if (!m_header.checkBytes || m_payload.isEmpty() || Clock::nowMs() - m_header.stamp.changed < sameTickMarginMs)
            return;
        EntryHeader settled = m_header;
        settled.checkBytes = false;
        writeEntry(entryPath(sourcePath), settled, m_payload);
    }

private:
    // The entry up to its records: magic, format version, header and size.
    static constexpr qint64 headSize = 64;

    QFile m_file;
    QByteArray m_bytes;
    EntryHeader m_header;
    bool m_belongs = false;
    QByteArrayView m_payload;
};

std::shared_ptr<const ServerListRecords> ServerListDiskCache::load(const QString &sourcePath, const QByteArray &source)
{
    const Entry entry(sourcePath, &source, Entry::Whole);
    auto records = std::make_shared<ServerListRecords>();
    if (entry.payload().isEmpty() || !records->fromBytes(entry.payload()))
        return nullptr;
    entry.settle(sourcePath);
    return records;
}

std::shared_ptr<const ServerListRecords> ServerListDiskCache::loadForServer(const QString &sourcePath,
                                                                          const QString &host)
{
    const Entry entry(sourcePath, nullptr, Entry::Whole);
    auto records = std::make_shared<ServerListRecords>();
    if (entry.payload().isEmpty() || !records->fromBytesForServer(entry.payload(), host))
        return nullptr;
    entry.settle(sourcePath);
    return records;
}

std::shared_ptr<const ServerListRecords> ServerListDiskCache::loadForDomain(const QString &sourcePath,
                                                                          const QString &tld,
                                                                          const QStringList &hosts)
{
    const Entry entry(sourcePath, nullptr, Entry::Whole);
    auto records = std::make_shared<ServerListRecords>();
    if (entry.payload().isEmpty() || !records->fromBytesForDomain(entry.payload(), tld, hosts))
        return nullptr;
    entry.settle(sourcePath);
    return records;
}

bool ServerListDiskCache::holds(const QString &sourcePath)
{
    // The records are checked when they are read: a damaged entry is then
    // passed over, and the list parsed.
    return Entry(sourcePath, nullptr, Entry::SourceOnly).belongs();
}

void ServerListDiskCache::store(const QString &sourcePath, const QByteArray &source, const ServerListRecords &records)
{
    const QString path = entryPath(sourcePath);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return;
    // The status first, then the bytes read again: an entry is never stamped
    // with the status of a file that no longer holds what was parsed.
    const SourceStamp stamp = SourceStamp::of(sourcePath);
    if (stamp.size != source.size() || ServerListDocument::readFile(sourcePath) != source)
        return;
    const QByteArray payload = records.toBytes();
    EntryHeader header;
    header.stamp = stamp;
    header.checkBytes = Clock::nowMs() - stamp.changed < sameTickMarginMs;
    header.sourceCrc = checksum(source);
    header.payloadCrc = checksum(payload);
    if (!writeEntry(path, header, payload))
        return;
    pruneEntries(folder);
}
