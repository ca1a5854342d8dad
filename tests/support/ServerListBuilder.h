// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <list>
#include <memory>

#include "config/ServerList.h"

// Writes small server lists for tests and benchmarks. Each entry of a list
// element goes on a line of its own between "|" delimiters.
class ServerListBuilder
{
public:
    class Server
    {
    public:
        Server &attribute(const QString &name, const QString &value)
        {
            // Pairs are appended and never merged. Setting the same name twice would write the
            // attribute twice, which XML forbids, so port() must not follow exact(), which already
            // sets it.
            attributes << qMakePair(name, value);
            return *this;
        }
        Server &port(int value) { return attribute(QStringLiteral("port"), QString::number(value)); }
        Server &fallbackServer() { return attribute(QStringLiteral("superserver"), QStringLiteral("true")); }
        Server &text(const QString &element, const QString &value)
        {
            // Child bodies are escaped when they are stored, because xml() inserts them as they
            // stand. Attribute values are the other way round: they are stored raw and escaped in
            // xml().
            children << qMakePair(element, value.toHtmlEscaped());
            return *this;
        }
        Server &list(const QString &element, const QStringList &entries)
        {
            // The entries "a" and "b" become a line break, "|a|", a line break, "|b|" and a final
            // line break. An empty list leaves just the first line break, so the element is still
            // written.
            QString body = QStringLiteral("\n");
            for (const QString &entry : entries)
                body += QLatin1Char('|') + entry.toHtmlEscaped() + QStringLiteral("|\n");
            children << qMakePair(element, body);
            return *this;
        }
        Server &domains(const QStringList &e) { return list(QStringLiteral("domains"), e); }
        Server &handles(const QStringList &e) { return list(QStringLiteral("handles"), e); }
        Server &ipBlocks(const QStringList &e) { return list(QStringLiteral("ipblocks"), e); }
        Server &ip6Blocks(const QStringList &e) { return list(QStringLiteral("ip6blocks"), e); }
        Server &asBlocks(const QStringList &e) { return list(QStringLiteral("asblocks"), e); }
        Server &referrals(const QStringList &e) { return list(QStringLiteral("referralmasks"), e); }
        Server &trash(const QStringList &e) { return list(QStringLiteral("trashmasks"), e); }

        QString xml() const
        {
            QString result = QStringLiteral("<server");
            for (const auto &[name, value] : attributes)
                result += QStringLiteral(" %1=\"%2\"").arg(name, value.toHtmlEscaped());
            result += QStringLiteral(">\n");
            // The two-argument arg() fills both places in one pass, so a "%1" inside a body is not
            // taken for a placeholder. Children come out in the order they were added, repeated
            // elements included.
            for (const auto &[name, body] : children)
                result += QStringLiteral("<%1>%2</%1>\n").arg(name, body);
            return result + QStringLiteral("</server>\n");
        }

        // Decides which of the two sections of the list the server is written to; mask() sets it.
        bool isMask = false;

    private:
        QList<QPair<QString, QString>> attributes;
        QList<QPair<QString, QString>> children;
    };

    // type is "whois", "rwhois", "httpget" or "httppost".
    Server &exact(const QString &name, int port, const QString &type = QStringLiteral("whois"))
    {
        // The entry is built in place and a reference to it is returned, so chained calls go on
        // changing the stored server and nothing has to be added afterwards.
        servers.emplace_back();
        servers.back()
            .attribute(QStringLiteral("exactname"), name)
            .attribute(QStringLiteral("type"), type)
            .port(port);
        return servers.back();
    }
    Server &mask(const QString &pattern, const QString &type = QStringLiteral("whois"))
    {
        servers.emplace_back();
        // A mask has no port attribute unless the caller chains port() on the returned server.
        servers.back().isMask = true;
        servers.back()
            .attribute(QStringLiteral("regexname"), pattern)
            .attribute(QStringLiteral("type"), type);
        return servers.back();
    }
    ServerListBuilder &notFound(const QStringList &patterns)
    {
        // Replaces the masks of an earlier call instead of adding to them.
        notFoundMasks = patterns;
        return *this;
    }

    QByteArray xml() const
    {
        // Dated far ahead so that no shipped list is ever taken as newer.
        QString result = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<orvalisconfig datetime=\"2099-12-31 23:59\">\n");
        // Two passes over the same list: the first writes the exact servers, the second the masks.
        // Within each section the servers keep the order in which they were added, however the
        // calls were mixed.
        for (bool masks : {false, true}) {
            result += masks ? QStringLiteral("<templservers>\n") : QStringLiteral("<exactservers>\n");
            for (const Server &server : servers) {
                if (server.isMask == masks)
                    result += server.xml();
            }
            result += masks ? QStringLiteral("</templservers>\n") : QStringLiteral("</exactservers>\n");
        }
        // The section is written even when there are no masks. These masks are escaped here
        // because notFound() stores them raw.
        result += QStringLiteral("<notfoundmasks>\n");
        for (const QString &mask : notFoundMasks)
            result += QLatin1Char('|') + mask.toHtmlEscaped() + QStringLiteral("|\n");
        result += QStringLiteral("</notfoundmasks>\n</orvalisconfig>\n");
        return result.toUtf8();
    }

    bool writeTo(const QString &path) const
    {
        // The result is not checked, since a folder that could not be made shows up as a failed
        // open below.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(xml()) >= 0;
    }

    // Writes the list to path and reads it back as the program would.
    std::shared_ptr<const ServerList> readAt(const QString &path) const
    {
        // The file object in writeTo() is destroyed, and with it flushed and closed, before the
        // list is read back. A failed write gives a null pointer.
        return writeTo(path) ? ServerList::read(path) : nullptr;
    }

private:
    std::list<Server> servers; // references handed out stay valid
    QStringList notFoundMasks;
};
