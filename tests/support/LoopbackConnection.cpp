#include "LoopbackConnection.h"

LoopbackConnection::LoopbackConnection(QTcpSocket *socket)
    : QObject(socket), m_socket(socket)
{
}
