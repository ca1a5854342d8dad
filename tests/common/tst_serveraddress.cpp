// SPDX-License-Identifier: GPL-3.0-or-later
// A server as every front end reads it: host, port, IPv6 in brackets, and
// the one message for each way a text names no server.

#include "TestMain.h"
#include "common/ServerAddress.h"

// Runs a table of texts through ServerAddress::parse() with 43 as the default port, then checks
// the reverse direction, text(). A row expects either a host with its port or an error message,
// and an empty host column marks the second kind. Each address that parses is also written out and
// parsed again, so the two directions cannot drift apart.
class TestServerAddress : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host"); // empty: none, error holds why
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("error");
        QTest::newRow("host") << "whois.ex.net" << "whois.ex.net" << 43 << "";
        // Blanks are dropped at both ends and before the colon as well.
        QTest::newRow("spaces around") << "  whois.ex.net :4343 " << "whois.ex.net" << 4343 << "";
        QTest::newRow("lowest port") << "h:1" << "h" << 1 << "";
        QTest::newRow("highest port") << "h:65535" << "h" << 65535 << "";
        QTest::newRow("IPv4") << "192.0.2.1:4321" << "192.0.2.1" << 4321 << "";
        QTest::newRow("IPv6 in brackets with a port") << "[::1]:4343" << "::1" << 4343 << "";
        QTest::newRow("IPv6 in brackets") << "[2001:db8::1]" << "2001:db8::1" << 43 << "";
        // Without brackets a valid IPv6 address is taken whole, so its last group is not read as a
        // port and the default applies.
        QTest::newRow("IPv6 alone") << "2001:db8::1" << "2001:db8::1" << 43 << "";
        // The message quotes what stood after the colon as the user wrote it, be it a number, a
        // word or nothing.
        const QString range = QStringLiteral("The port \"%1\" is no number from 1 to 65535.");
        QTest::newRow("port 0") << "h:0" << "" << 0 << range.arg("0");
        // Cut to 16 bits, 70000 would become 4464 and pass for a valid port, so the range has to
        // be checked before narrowing.
        QTest::newRow("port beyond 16 bits") << "h:70000" << "" << 0 << range.arg("70000");
        QTest::newRow("negative port") << "h:-1" << "" << 0 << range.arg("-1");
        QTest::newRow("port not a number") << "h:abc" << "" << 0 << range.arg("abc");
        QTest::newRow("empty port") << "h:" << "" << 0 << range.arg("");
        QTest::newRow("bracketed port out of range") << "[::1]:65536" << "" << 0 << range.arg("65536");
        QTest::newRow("empty text") << " " << "" << 0 << "The server name is empty.";
        // A missing host is reported as such even when the port beside it is fine.
        QTest::newRow("port only") << ":43" << "" << 0 << "The server name is empty.";
        QTest::newRow("empty brackets") << "[]:43" << "" << 0 << "The server name is empty.";
        // Neither an IPv6 address nor host and port: any split would be a guess, so the text is
        // refused with a hint at the bracket form.
        QTest::newRow("two colons, no IPv6") << "h:1:2" << "" << 0
                                             << "The server \"h:1:2\" has more than one colon; write an IPv6 "
                                                "address with a port in brackets, as in [2001:db8::1]:43.";
        QTest::newRow("no closing bracket") << "[::1:43" << "" << 0
                                            << "The server \"[::1:43\" lacks the closing bracket of its IPv6 address.";
        QTest::newRow("text after the bracket") << "[::1]43" << "" << 0
                                                << "The server \"[::1]43\" has text after its bracketed address "
                                                   "that is no port.";
        QTest::newRow("no IPv6 in brackets") << "[whois.ex.net]:43" << "" << 0
                                             << "\"whois.ex.net\" in brackets is no IPv6 address.";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, error);
        QString why;
        const std::optional<ServerAddress> address = ServerAddress::parse(text, 43, &why);
        // The host column decides which outcome is due. On a mismatch QCOMPARE leaves the
        // function, so the branches below run only when the outcome is the expected one.
        QCOMPARE(address.has_value(), !host.isEmpty());
        if (address) {
            QCOMPARE(address->host, host);
            QCOMPARE(int(address->port), port);
            // The text form reads back as the same server.
            QCOMPARE(ServerAddress::parse(address->text(), 43, &why), address);
        } else {
            // The exact wording is pinned, since this is the message users see.
            QCOMPARE(why, error);
        }
    }

    void textBracketsIpv6()
    {
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments. The brackets in the result matter: ::1:4343 would read back as an IPv6
        // address without a port.
        QCOMPARE((ServerAddress{QStringLiteral("::1"), 4343}.text()), QStringLiteral("[::1]:4343"));
        // The port is written out even when it is the usual 43.
        QCOMPARE((ServerAddress{QStringLiteral("whois.ex.net"), 43}.text()), QStringLiteral("whois.ex.net:43"));
    }
};

KESTOVA_TEST_MAIN(TestServerAddress)
#include "tst_serveraddress.moc"
