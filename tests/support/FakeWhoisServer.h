// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>

#include "LoopbackServerThread.h"

// What the fake does once a connection has sent its query line.
struct FakeWhoisReply
{
    QByteArray data;              // the answer, sent byte-exact
    int delayMs = 0;              // pause between the query line and the answer
    bool keepOpen = false;        // leave the connection open after the answer
    bool closeWithoutAnswer = false;
    bool silent = false;          // never answer and never close
    int dripBytes = 0;            // >0: send the answer in pieces of this many bytes...
    int dripIntervalMs = 0;       // ...with this pause between pieces
    int repeat = 1;               // send the answer this many times; -1 until the client leaves

    static FakeWhoisReply answer(const QByteArray &data)
    {
        FakeWhoisReply r;
        r.data = data;
        return r;
    }
    // A server that takes the query and then neither answers nor closes.
    static FakeWhoisReply silence()
    {
        FakeWhoisReply r;
        r.silent = true;
        return r;
    }
};

// A WHOIS server on a loopback address (see LoopbackServerThread): it reads
// one query line per connection and answers it as set up.
class FakeWhoisServer : public LoopbackServerThread
{
public:
    explicit FakeWhoisServer(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost));
    ~FakeWhoisServer();

    // queryLine is what the client sent before its line feed, without CR LF.
    void setReply(const QByteArray &queryLine, const FakeWhoisReply &reply);
    // Successive connections that ask queryLine get these in turn; the last
    // one answers every later connection.
    void setReplies(const QByteArray &queryLine, const QList<FakeWhoisReply> &replies);
    // For query lines without a reply of their own; by default an empty answer
    // followed by close.
    void setDefaultReply(const FakeWhoisReply &reply);
    // Sent as soon as a connection is accepted, before any query (an RWHOIS banner).
    void setGreeting(const QByteArray &greeting);

private:
    friend class FakeWhoisConnection;
    FakeWhoisReply replyFor(const QByteArray &line) const;
    QByteArray greeting() const;

    QHash<QByteArray, FakeWhoisReply> m_replies;
    QHash<QByteArray, QList<FakeWhoisReply>> m_sequences;
    mutable QHash<QByteArray, int> m_asked; // of each sequence
    FakeWhoisReply m_defaultReply;
    QByteArray m_greeting;
};
