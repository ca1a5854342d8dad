// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramStart.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "app/GeneralSettingsGroup.h"
#include "app/MainWindow.h"
#include "common/AppSettings.h"
#include "config/ServerListLocation.h"
#include "net/ProxyChoice.h"
#include "net/ProxyPassword.h"
#include "store/StoreFile.h"

ProgramStart::ProgramStart()
{
    // Before the window: it reads the update-check setting.
    GeneralSettingsGroup::adoptGeneralGroup();
    // Before any connection, the server-list check's included. A proxy
    // preference that does not read (edited by hand) is said below.
    AppSettings::protectFile();
    // A proxy password that no keyring holds is asked once, before the window.
    ProxyPassword::setAsker([](const QString &proxy, const QString &notice) -> std::optional<QString> {
        bool ok = false;
        const QString password = QInputDialog::getText(nullptr, QObject::tr("Proxy password"),
                                                       notice + QStringLiteral("\n\n") +
                                                           QObject::tr("Password for %1:").arg(proxy),
                                                       QLineEdit::Password, QString(), &ok);
        return ok ? std::optional<QString>(password) : std::nullopt;
    });
    QString proxyError;
    const std::optional<QNetworkProxy> proxy = ProxyChoice::choose(QString(), &proxyError);
    ProxyChoice::apply(proxy.value_or(QNetworkProxy(QNetworkProxy::NoProxy)));
    m_window = new MainWindow(0, nullptr, {});
    m_window->show();
    m_updater.startUpdate();
    // A database of answers and history or a server list that had to be
    // moved aside, or a database that cannot be used at all, is said once,
    // without holding the window up.
    const StoreFile::Prepared store = StoreFile::prepare(StoreFile::defaultPath());
    QStringList messages = ServerListLocation::takeNotices();
    messages << (!store.notice.isEmpty() ? store.notice : store.error);
    if (!proxy)
        messages << proxyError;
    messages.removeAll(QString());
    const QString message = messages.join(QStringLiteral("\n\n"));
    if (!message.isEmpty()) {
        auto *box = new QMessageBox(QMessageBox::Warning, QObject::tr("Kestova Pro"), message,
                                    QMessageBox::Ok, m_window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}

MainWindow *ProgramStart::window() const
{
    return m_window;
}
