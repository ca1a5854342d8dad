// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFile>
#include <QFont>
#include <QList>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <optional>

#include "common/AppSettings.h"
#include "config/ServerListLocation.h"
#include "preferences/PreferenceChoosers.h"

// The dialog's child of that class and name; the test stops when it is missing.
template <typename W>
W *child(QObject &parent, const char *name)
{
    W *widget = parent.findChild<W *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// A server list of the test's own at the place the configuration reads it,
// an empty settings store, and colour and font dialogs answered from queues.
class PreferencesFixture
{
public:
    PreferencesFixture()
    {
        // A shipped list that does not exist is never copied over ours.
        ServerListLocation::overridePaths(dir.filePath(QStringLiteral("serverslist.xml")),
                                          dir.filePath(QStringLiteral("none/machine.xml")),
                                          dir.filePath(QStringLiteral("none/shipped.xml")));
        QSettings().clear();
        writeList(list(QStringLiteral("2024-03-01 10:30")));
        PreferenceChoosers::setColorHandler([this](QWidget *, const QColor &initial) {
            colourAsked << initial;
            return colourAnswers.isEmpty() ? std::nullopt : colourAnswers.takeFirst();
        });
        PreferenceChoosers::setFontHandler([this](QWidget *, const QFont &initial) {
            fontAsked << initial;
            return fontAnswers.isEmpty() ? std::nullopt : fontAnswers.takeFirst();
        });
    }

    ~PreferencesFixture()
    {
        PreferenceChoosers::setColorHandler({});
        PreferenceChoosers::setFontHandler({});
        ServerListLocation::resetOverrides();
    }

    // Two WHOIS servers, the second the list's fallback server, an RWHOIS server
    // and an HTTP gateway, which is never offered as a choice.
    static QString list(const QString &date, const QString &extra = QString())
    {
        return QStringLiteral("<orvalisconfig datetime=\"%1\"><exactservers>"
                              "<server exactname=\"whois.alpha.test\" type=\"whois\"/>"
                              "<server exactname=\"whois.beta.test\" type=\"whois\" superserver=\"true\"/>"
                              "<server exactname=\"rwhois.gamma.test\" type=\"rwhois\"/>"
                              "<server exactname=\"web.delta.test\" type=\"httpget\"><path>/w</path></server>"
                              "%2</exactservers><templservers/></orvalisconfig>")
            .arg(date, extra);
    }

    void writeList(const QString &xml)
    {
        QFile file(ServerListLocation::userListPath());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(xml.toUtf8());
    }

    static bool stored(AppSettings::Key key) { return QSettings().contains(AppSettings::keyName(key)); }

    QTemporaryDir dir;
    QList<std::optional<QColor>> colourAnswers;
    QList<std::optional<QFont>> fontAnswers;
    QList<QColor> colourAsked;
    QList<QFont> fontAsked;
};
