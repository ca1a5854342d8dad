// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchRowFile.h"

#include <QDir>
#include <QSaveFile>

#include "OutputFile.h"

namespace {

// An output file bigger than this is nobody's batch output.
constexpr qint64 maxFileBytes = qint64(1) << 31;

} // namespace

BatchRowFile::BatchRowFile(const QString &path, BatchRowFormat::Kind kind)
    : m_path(path)
    , m_kind(kind)
{
    m_special = OutputFile::isSpecial(path);
}

bool BatchRowFile::load(const PositionOf &positionOf, QString *error)
{
    QFile file(m_path);
    // Reading a FIFO would wait for a writer, reading a device may never end.
    if (m_special || !file.exists() || file.size() == 0)
        return true;
    if (file.size() > maxFileBytes || !file.open(QIODevice::ReadOnly)) {
        *error = tr("Cannot read %1 to go on with it: %2")
                     .arg(QDir::toNativeSeparators(m_path), file.errorString());
        return false;
    }
    return read(file, positionOf, error);
}

bool BatchRowFile::read(QIODevice &file, const PositionOf &positionOf, QString *error)
{
    const QString shown = QDir::toNativeSeparators(m_path);
    const QByteArray header = BatchRowFormat::header(m_kind);
    if (!header.isEmpty()) {
        const QByteArray first = file.readLine(header.size() + 1);
        if (first != header) {
            *error = tr("%1 is no CSV output of a batch; it is left as it is.").arg(shown);
            return false;
        }
    }
    int lineNumber = header.isEmpty() ? 0 : 1;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        ++lineNumber;
        // A line without its line feed was being written when the run ended.
        if (!line.endsWith('\n'))
            break;
        line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        const std::optional<BatchRowFormat::Row> row = BatchRowFormat::read(m_kind, line);
        const int position = row ? positionOf(row->query) : -1;
        if (position < 0) {
            //: %1 a line number, %2 a file path.
            *error = tr("Line %1 of %2 is no row of a query of this input; the file is left as it is.")
                         .arg(lineNumber)
                         .arg(shown);
            return false;
        }
        m_rows.insert(position, line + '\n');
        m_statuses.insert(position, row->status);
    }
    return true;
}

bool BatchRowFile::open(QString *error)
{
    if (!m_special && !writeAll(error))
        return false;
    m_file.setFileName(m_path);
    // A special file is written in place, once: a FIFO's reader would see the
    // end at the first close.
    if (!m_file.open(m_special ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::Append)) {
        *error = writeError();
        return false;
    }
    if (m_special) {
        const QByteArray header = BatchRowFormat::header(m_kind);
        m_writeFailed = m_file.write(header) != header.size() || !writeInOrder();
        if (m_writeFailed) {
            *error = writeError();
            return false;
        }
    }
    return true;
}

bool BatchRowFile::append(int position, const QByteArray &row)
{
    m_rows.insert(position, row);
    if (m_special)
        return writeInOrder();
    // Written through at once: a run killed after this keeps the row.
    return m_file.write(row) == row.size() && m_file.flush();
}

bool BatchRowFile::writeInOrder()
{
    for (auto it = m_rows.constFind(m_nextInOrder); it != m_rows.constEnd() && it.key() == m_nextInOrder;
         ++it, ++m_nextInOrder) {
        if (m_file.write(it.value()) != it.value().size())
            m_writeFailed = true;
    }
    if (!m_file.flush())
        m_writeFailed = true;
    return !m_writeFailed;
}

bool BatchRowFile::finish(QString *error)
{
    if (m_special) {
        bool written = writeInOrder();
        // Rows after a gap (an item that never ended) still go out, in order.
        for (auto it = m_rows.lowerBound(m_nextInOrder); it != m_rows.end(); ++it)
            written = m_file.write(it.value()) == it.value().size() && written;
        written = m_file.flush() && written;
        if (!written)
            *error = writeError();
        m_file.close();
        return written;
    }
    m_file.close();
    return writeAll(error);
}

QString BatchRowFile::writeError() const
{
    return tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(m_path), m_file.errorString());
}

bool BatchRowFile::writeAll(QString *error)
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(m_path), file.errorString());
        return false;
    }
    file.write(BatchRowFormat::header(m_kind));
    for (const QByteArray &row : std::as_const(m_rows))
        file.write(row);
    if (!file.commit()) {
        *error = tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(m_path), file.errorString());
        return false;
    }
    return true;
}
