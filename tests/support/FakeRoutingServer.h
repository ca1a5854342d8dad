// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>

// A routing (Prefix WhoIs) service on 127.0.0.1 with a port the OS picks. It
// reads a whole query ("app=...\n<address>\r\n") and answers by the address.
// Lives in the test's thread, so the test must spin its event loop.
class FakeRoutingServer : public QObject
{
    Q_OBJECT

public:
    FakeRoutingServer();

    quint16 port() const { return server.serverPort(); }
    // "127.0.0.1:<port>", the value of the routing server setting.
    QString endpoint() const;
    void setAnswer(const QString &address, const QByteArray &answer) { answers.insert(address, answer); }
    // Delays every answer; the connection stays open meanwhile.
    void setDelay(int ms) { delayMs = ms; }

    // Every complete query received, CR LF removed.
    QStringList queries;

    // A loopback port on which nobody listens.
    static quint16 closedPort();

private:
    void accept();

    QTcpServer server;
    QHash<QString, QByteArray> answers;
    int delayMs = 0;
};
