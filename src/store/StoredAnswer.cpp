// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StoredAnswer.h"

#include <QDataStream>
#include <QIODevice>

#include "engine/ResolutionSink.h"

namespace {

// Version 3 keeps whether a chunk came unencrypted and whether the program
// answered it itself, version 2 whether it was cut; version 1 events read as
// whole, and older ones as encrypted answers of a server.
constexpr quint32 format = 3;
constexpr quint32 formatWithoutUnencrypted = 2;
constexpr quint32 formatWithoutCut = 1;
// A resolution asks a handful of servers; more events than this are no stored answer.
constexpr quint32 maxEvents = 256;

} // namespace

void StoredAnswer::replay(ResolutionSink &sink) const
{
    for (const Event &event : events) {
        if (event.isChunk)
            sink.chunk({event.server, event.text, event.verdict, event.shown, event.cut, event.unencrypted,
                        event.local});
        else
            sink.exchange({event.server, event.text.toUtf8(), event.text});
    }
}

// Texts go in as UTF-8: answers are mostly ASCII, and half the size so.
QByteArray StoredAnswer::encodedEvents() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << format << quint32(events.size());
    for (const Event &event : events)
        out << event.isChunk << event.server.toUtf8() << event.text.toUtf8() << qint32(event.verdict) << event.shown
            << event.cut << event.unencrypted << event.local;
    return bytes;
}

bool StoredAnswer::decodeEvents(const QByteArray &bytes, QList<Event> *events)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 version = 0;
    quint32 count = 0;
    in >> version >> count;
    if (in.status() != QDataStream::Ok
        || (version != format && version != formatWithoutUnencrypted && version != formatWithoutCut)
        || count > maxEvents)
        return false;
    QList<Event> read;
    read.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        Event event;
        qint32 verdict = 0;
        QByteArray server;
        QByteArray text;
        in >> event.isChunk >> server >> text >> verdict >> event.shown;
        if (version >= formatWithoutUnencrypted)
            in >> event.cut;
        if (version >= format)
            in >> event.unencrypted >> event.local;
        event.server = QString::fromUtf8(server);
        event.text = QString::fromUtf8(text);
        // Before version 3 a local answer was known by the name it is shown
        // under, which no translation had changed then.
        if (version < format && event.isChunk && event.server == QLatin1String("local answer"))
            event.local = true;
        if (in.status() != QDataStream::Ok || verdict < int(AnswerVerdict::Answer)
            || verdict > int(AnswerVerdict::Throttled))
            return false;
        event.verdict = AnswerVerdict(verdict);
        read << event;
    }
    *events = std::move(read);
    return true;
}
