// SPDX-License-Identifier: GPL-3.0-or-later
#include "StalledListener.h"

#include <QThread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Port and address go in as network byte order, as the socket calls expect. Port 0 asks the kernel
// for a free one.
sockaddr_in loopbackAddress(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

StalledListener::StalledListener()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopbackAddress(0);
    socklen_t length = sizeof address;
    // The order matters: bind() takes port 0, and getsockname() then overwrites the address with
    // the port that was really given. Any failed step ends the test program.
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0
        || ::listen(m_listener, 0) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        qFatal("StalledListener: no loopback listener");
    m_port = ntohs(address.sin_port);
    // A backlog of 0 holds one or two connections; these fill it.
    const sockaddr_in target = loopbackAddress(m_port);
    for (int &filler : m_fillers) {
        // The fillers are non-blocking because a connect that finds the queue already full would
        // otherwise hang this constructor, just as it is meant to hang the client.
        filler = ::socket(AF_INET, SOCK_STREAM, 0);
        ::fcntl(filler, F_SETFL, O_NONBLOCK);
        ::connect(filler, reinterpret_cast<const sockaddr *>(&target), sizeof target);
    }
    // Lets the kernel finish the handshakes that fit in the queue.
    QThread::msleep(50);
}

StalledListener::~StalledListener()
{
    for (int filler : m_fillers)
        ::close(filler);
    ::close(m_listener);
}
