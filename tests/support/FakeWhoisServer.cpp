// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeWhoisServer.h"

#include "FakeWhoisConnection.h"

FakeWhoisServer::FakeWhoisServer(const QHostAddress &address)
    : LoopbackServerThread(address)
{
    start([this](QTcpSocket *socket) { return new FakeWhoisConnection(socket, this); });
}

// The thread must be joined here, before this class's members are destroyed, because its
// connections read the replies through this object.
FakeWhoisServer::~FakeWhoisServer()
{
    stop();
}

void FakeWhoisServer::setReply(const QByteArray &queryLine, const FakeWhoisReply &reply)
{
    const Lock locked = lock();
    m_replies.insert(queryLine, reply);
}

// Forgets how often the line was asked, so a new list starts at its first reply. An empty list
// leaves the line to setReply() or the default.
void FakeWhoisServer::setReplies(const QByteArray &queryLine, const QList<FakeWhoisReply> &replies)
{
    const Lock locked = lock();
    m_sequences.insert(queryLine, replies);
    m_asked.remove(queryLine);
}

void FakeWhoisServer::setDefaultReply(const FakeWhoisReply &reply)
{
    const Lock locked = lock();
    m_defaultReply = reply;
}

void FakeWhoisServer::setGreeting(const QByteArray &greeting)
{
    const Lock locked = lock();
    m_greeting = greeting;
}

// A sequence takes precedence over a single reply for the same line. With two replies, successive
// calls use index 0, 1, 1. The count changes under the same lock as the lookup, so each call takes
// its own turn.
FakeWhoisReply FakeWhoisServer::replyFor(const QByteArray &line) const
{
    const Lock locked = lock();
    const auto sequence = m_sequences.constFind(line);
    if (sequence != m_sequences.constEnd() && !sequence->isEmpty()) {
        const int asked = m_asked.value(line);
        m_asked.insert(line, asked + 1);
        return sequence->at(qMin(asked, int(sequence->size()) - 1));
    }
    return m_replies.value(line, m_defaultReply);
}

QByteArray FakeWhoisServer::greeting() const
{
    const Lock locked = lock();
    return m_greeting;
}
