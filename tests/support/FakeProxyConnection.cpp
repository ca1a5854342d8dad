// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeProxyConnection.h"

#include <QNetworkProxy>
#include <QtEndian>

#include <utility>

FakeProxyConnection::FakeProxyConnection(QTcpSocket *socket, FakeProxyServer *server)
    : LoopbackConnection(socket)
    , m_server(server)
{
}

// Feeds the handshake and, once the target is connected, passes bytes straight on. Bytes that
// arrive while the connection to the target is being made stay in m_buffer until it is up.
void FakeProxyConnection::bytesArrived(const QByteArray &bytes)
{
    if (m_stage == Stage::Relaying) {
        if (m_upstream)
            m_upstream->write(bytes);
        return;
    }
    m_buffer += bytes;
    // A SOCKS5 client opens with the version byte 5; any other first byte is taken as the start of
    // an HTTP request.
    if (m_stage == Stage::Greeting && !m_buffer.isEmpty() && m_buffer.at(0) != 0x05) {
        m_socks = false;
        m_stage = Stage::HttpRequest;
    }
    bool progress = true;
    // One arrival can hold several handshake messages. A reader returns true only when it has
    // consumed its message and set the stage for the next reader; false means more bytes are
    // needed or the handshake is over.
    while (progress) {
        switch (m_stage) {
        case Stage::Greeting: progress = readGreeting(); break;
        case Stage::Credentials: progress = readCredentials(); break;
        case Stage::Request: progress = readSocksRequest(); break;
        case Stage::HttpRequest: progress = readHttpRequest(); break;
        default: progress = false; break;
        }
    }
}

bool FakeProxyConnection::readGreeting()
{
    // Version, method count n, then n methods: 05 01 00 is complete at 2 + 1 = 3 bytes. The cast
    // to quint8 keeps counts above 127 from turning negative where char is signed.
    if (m_buffer.size() < 2 || m_buffer.size() < 2 + quint8(m_buffer.at(1)))
        return false;
    const QByteArray methods = m_buffer.mid(2, quint8(m_buffer.at(1)));
    m_buffer.remove(0, 2 + methods.size());
    // An empty user name means that no credentials are required.
    const bool needsCredentials = !m_server->credentials().first.isEmpty();
    const char wanted = needsCredentials ? 0x02 : 0x00;
    // The client must offer exactly the method wanted, 2 for user name and password or 0 for none;
    // otherwise it gets FF, no acceptable method.
    if (!methods.contains(wanted)) {
        socket()->write(QByteArray("\x05\xff", 2));
        m_stage = Stage::Done;
        close();
        return false;
    }
    socket()->write(QByteArray("\x05", 1) + QByteArray(1, wanted));
    m_stage = needsCredentials ? Stage::Credentials : Stage::Request;
    return true;
}

// The message is a version byte, the user's length and name, then the password's length and text.
// For "bob" and "pw" the second length is at index 5, the password starts at 6 and the whole takes
// 3 + 3 + 2 = 8 bytes. Each length is read only once its byte has arrived.
bool FakeProxyConnection::readCredentials()
{
    if (m_buffer.size() < 2)
        return false;
    const int userLength = quint8(m_buffer.at(1));
    if (m_buffer.size() < 3 + userLength)
        return false;
    const int passwordLength = quint8(m_buffer.at(2 + userLength));
    if (m_buffer.size() < 3 + userLength + passwordLength)
        return false;
    m_user = m_buffer.mid(2, userLength);
    const QByteArray password = m_buffer.mid(3 + userLength, passwordLength);
    m_buffer.remove(0, 3 + userLength + passwordLength);
    const QPair<QByteArray, QByteArray> wanted = m_server->credentials();
    const bool ok = m_user == wanted.first && password == wanted.second;
    socket()->write(QByteArray("\x01", 1) + QByteArray(1, ok ? 0x00 : 0x01));
    if (!ok) {
        m_stage = Stage::Done;
        close();
        return false;
    }
    m_stage = Stage::Request;
    return true;
}

bool FakeProxyConnection::readSocksRequest()
{
    // Four fixed bytes plus one, so that the length byte of a host name can be read below.
    if (m_buffer.size() < 5)
        return false;
    const char type = m_buffer.at(3);
    int addressLength = 0;
    int start = 4;
    if (type == 0x01) {
        addressLength = 4;
    } else if (type == 0x04) {
        addressLength = 16;
    } else if (type == 0x03) {
        addressLength = quint8(m_buffer.at(4));
        // A host name has its length byte before it, so it starts one byte later than an address.
        start = 5;
    } else {
        refuse();
        return false;
    }
    // The two extra bytes are the port: an IPv4 request takes 4 + 4 + 2 = 10 bytes, a 9-letter
    // name 5 + 9 + 2 = 16.
    if (m_buffer.size() < start + addressLength + 2)
        return false;
    const QByteArray address = m_buffer.mid(start, addressLength);
    const quint16 port = qFromBigEndian<quint16>(m_buffer.constData() + start + addressLength);
    m_buffer.remove(0, start + addressLength + 2);
    QString host;
    if (type == 0x03)
        host = QString::fromLatin1(address);
    else if (type == 0x01)
        host = QHostAddress(qFromBigEndian<quint32>(address.constData())).toString();
    else
        host = QHostAddress(reinterpret_cast<const quint8 *>(address.constData())).toString();
    // Gives, for example, "socks5 whois.example:43 user=bob"; the user part appears only after a
    // login.
    QString record = QStringLiteral("socks5 %1:%2").arg(host).arg(port);
    if (!m_user.isEmpty())
        record += QStringLiteral(" user=") + QString::fromLatin1(m_user);
    connectTo(host, port, record);
    // False although the request was read: the next step waits for the target, not for the client.
    return false;
}

bool FakeProxyConnection::readHttpRequest()
{
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QList<QByteArray> words = m_buffer.left(m_buffer.indexOf("\r\n")).split(' ');
    // Only the request line is used; the headers are dropped with it. What follows the blank line
    // stays for the target.
    m_buffer.remove(0, end + 4);
    if (words.size() < 2 || words.at(0) != "CONNECT") {
        socket()->write("HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n");
        m_stage = Stage::Done;
        close();
        return false;
    }
    const QByteArray target = words.at(1);
    // The last colon, since an IPv6 host has its own: "[::1]:43" gives host "::1", without its
    // brackets, and port 43.
    const qsizetype colon = target.lastIndexOf(':');
    const QString host = QString::fromLatin1(target.left(colon)).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    connectTo(host, quint16(target.mid(colon + 1).toUInt()), QStringLiteral("connect ") + QString::fromLatin1(target));
    return false;
}

void FakeProxyConnection::connectTo(const QString &host, quint16 port, const QString &record)
{
    // Recorded before the address is looked up, so refused targets are listed too.
    m_server->addTarget(record);
    m_stage = Stage::Connecting;
    const std::optional<QHostAddress> address = m_server->addressOf(host);
    if (!address) {
        refuse();
        return;
    }
    m_upstream = new QTcpSocket(this);
    // The program under test may have made this proxy everyone's.
    m_upstream->setProxy(QNetworkProxy::NoProxy);
    connect(m_upstream, &QTcpSocket::connected, this, [this] {
        if (m_socks)
            socket()->write(QByteArray("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10));
        else
            socket()->write("HTTP/1.1 200 Connection established\r\n\r\n");
        m_stage = Stage::Relaying;
        // Sends what the client wrote before the target was ready, ahead of any later bytes, and
        // empties the buffer.
        if (!m_buffer.isEmpty())
            m_upstream->write(std::exchange(m_buffer, QByteArray()));
    });
    connect(m_upstream, &QTcpSocket::readyRead, this, [this] { socket()->write(m_upstream->readAll()); });
    connect(m_upstream, &QTcpSocket::disconnected, this, [this] {
        // Passes on the target's last bytes before the client's connection is closed.
        socket()->write(m_upstream->readAll());
        close();
    });
    connect(m_upstream, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        // Qt also reports the target's closing as an error; once relaying, the disconnected
        // handler deals with that.
        if (m_stage == Stage::Connecting)
            refuse();
    });
    m_upstream->connectToHost(*address, port);
}

// Answers in the client's own protocol, SOCKS5 code 4 (host unreachable) or HTTP 502, and ends the
// connection.
void FakeProxyConnection::refuse()
{
    if (m_socks)
        socket()->write(QByteArray("\x05\x04\x00\x01\x00\x00\x00\x00\x00\x00", 10));
    else
        socket()->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
    m_stage = Stage::Done;
    close();
}
