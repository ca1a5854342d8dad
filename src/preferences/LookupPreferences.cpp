// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferences/LookupPreferences.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>

#include "common/AppSettings.h"
#include "engine/ProtocolOrder.h"
#include "net/ProxyChoice.h"
#include "net/ProxyPassword.h"

// Builds the page that edits the lookup protocol and the proxy, fills it from the settings and
// writes it back. Combo entries carry the value to store or the proxy type as item data, so
// translated captions never reach the settings. After load(), proxyTypeChanged() brings the
// enabled fields, the problem text and completeChanged() in line with the widgets. isComplete()
// decides whether the proxy can be used; save() checks it again before proxy() turns the fields
// into a QNetworkProxy.
LookupPreferences::LookupPreferences(QWidget *parent)
    : QWidget(parent)
    , m_protocol(new QComboBox(this))
    , m_proxyType(new QComboBox(this))
    , m_host(new QLineEdit(this))
    , m_port(new QSpinBox(this))
    , m_user(new QLineEdit(this))
    , m_password(new QLineEdit(this))
    , m_problem(new QLabel(this))
{
    m_protocol->setObjectName(QStringLiteral("protocolCombo"));
    m_protocol->addItem(tr("Automatic: RDAP first where registries must run it"),
                        ProtocolOrder::name(ProtocolOrder::Choice::Auto));
    m_protocol->addItem(tr("WHOIS first, then RDAP"), ProtocolOrder::name(ProtocolOrder::Choice::Whois));
    m_protocol->addItem(tr("RDAP only"), ProtocolOrder::name(ProtocolOrder::Choice::Rdap));
    m_protocol->setToolTip(tr("Automatic asks RDAP first for generic top-level domains and for "
                              "addresses and AS numbers, WHOIS first for country codes; either "
                              "turns to the other when it has nothing."));

    m_proxyType->setObjectName(QStringLiteral("proxyTypeCombo"));
    m_proxyType->addItem(tr("No proxy"), int(QNetworkProxy::NoProxy));
    m_proxyType->addItem(tr("SOCKS5 (host names resolved by the proxy)"), int(QNetworkProxy::Socks5Proxy));
    m_proxyType->addItem(tr("HTTP CONNECT"), int(QNetworkProxy::HttpProxy));
    m_host->setObjectName(QStringLiteral("proxyHostEdit"));
    m_host->setMaxLength(253);
    m_port->setObjectName(QStringLiteral("proxyPortSpin"));
    m_port->setRange(1, 65535);
    m_port->setValue(1080);
    m_user->setObjectName(QStringLiteral("proxyUserEdit"));
    m_password->setObjectName(QStringLiteral("proxyPasswordEdit"));
    m_password->setEchoMode(QLineEdit::Password);
    m_problem->setObjectName(QStringLiteral("proxyProblemLabel"));
    m_problem->setWordWrap(true);

    auto *form = new QFormLayout(this);
    form->addRow(tr("&Protocol:"), m_protocol);
    form->addRow(tr("P&roxy:"), m_proxyType);
    form->addRow(tr("&Host:"), m_host);
    form->addRow(tr("P&ort:"), m_port);
    form->addRow(tr("&User name:"), m_user);
    form->addRow(tr("Pass&word:"), m_password);
    form->addRow(m_problem);

    // Filling the widgets before the connections exist keeps load() from running
    // proxyTypeChanged() for each value it sets; the single call below covers them together.
    load();
    connect(m_proxyType, &QComboBox::currentIndexChanged, this, &LookupPreferences::proxyTypeChanged);
    connect(m_host, &QLineEdit::textChanged, this, &LookupPreferences::proxyTypeChanged);
    proxyTypeChanged();
}

void LookupPreferences::load()
{
    // findData() gives -1 for a stored name that no entry carries, and qMax() turns that into 0,
    // the Automatic entry.
    const int protocol = m_protocol->findData(AppSettings::stringValue(AppSettings::LookupProtocol).toLower());
    m_protocol->setCurrentIndex(qMax(protocol, 0));
    const QNetworkProxy proxy = ProxyChoice::parse(AppSettings::stringValue(AppSettings::Proxy))
                                    .value_or(QNetworkProxy(QNetworkProxy::NoProxy));
    m_proxyType->setCurrentIndex(qMax(m_proxyType->findData(int(proxy.type())), 0));
    if (proxy.type() != QNetworkProxy::NoProxy) {
        m_host->setText(proxy.hostName());
        m_port->setValue(proxy.port());
        m_user->setText(proxy.user());
        // The settings hold no password (one an older version wrote there
        // moves out at the next start): the keyring or this session has it.
        m_password->setText(proxy.password().isEmpty() ? ProxyPassword::known(proxy) : proxy.password());
    }
}

void LookupPreferences::proxyTypeChanged()
{
    const bool any = m_proxyType->currentData().toInt() != int(QNetworkProxy::NoProxy);
    for (QWidget *field : {static_cast<QWidget *>(m_host), static_cast<QWidget *>(m_port),
                           static_cast<QWidget *>(m_user), static_cast<QWidget *>(m_password)})
        field->setEnabled(any);
    const bool complete = isComplete();
    m_problem->setText(complete ? QString() : tr("A proxy needs the name or address of its host."));
    Q_EMIT completeChanged(complete);
}

bool LookupPreferences::isComplete() const
{
    // Spaces alone do not count as a host; proxy() trims the text in the same way, so a host that
    // passes here is not empty there.
    return m_proxyType->currentData().toInt() == int(QNetworkProxy::NoProxy) || !m_host->text().trimmed().isEmpty();
}

QNetworkProxy LookupPreferences::proxy() const
{
    const auto type = QNetworkProxy::ProxyType(m_proxyType->currentData().toInt());
    // Text left in the disabled fields is dropped here, so a switch to No proxy carries no old
    // host or user name along.
    if (type == QNetworkProxy::NoProxy)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    // The spin box's range of 1 to 65535 fits quint16, so the cast loses nothing. User name and
    // password go in as typed, without trimming.
    return QNetworkProxy(type, m_host->text().trimmed(), quint16(m_port->value()), m_user->text(),
                         m_password->text());
}

void LookupPreferences::save() const
{
    // Stored before the completeness check: an incomplete proxy leaves the stored proxy as it was
    // but does not hold back the protocol.
    AppSettings::setValue(AppSettings::LookupProtocol, m_protocol->currentData().toString());
    if (!isComplete())
        return;
    const QNetworkProxy chosen = proxy();
    // The address without its password; the password goes to the keyring,
    // or, where none runs, is kept for this session only, and said so.
    AppSettings::setValue(AppSettings::Proxy, ProxyChoice::text(chosen, false));
    QString notice;
    // keep() is reached only with both a user name and a password, and the notice is shown only
    // when it returns false.
    if (!chosen.user().isEmpty() && !chosen.password().isEmpty() &&
        !ProxyPassword::keep(chosen, chosen.password(), &notice)) {
        // The dialog saves after accept() has closed it, so the box hangs on the dialog's parent
        // instead. open() returns at once, so the proxy below is applied without waiting for the
        // user, and WA_DeleteOnClose frees the box.
        auto *box = new QMessageBox(QMessageBox::Information, tr("Proxy password"), notice, QMessageBox::Ok,
                                    window() ? window()->parentWidget() : nullptr);
        box->setObjectName(QStringLiteral("proxyPasswordNotice"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
    // No proxy of its own: ALL_PROXY counts again, as at start.
    ProxyChoice::apply(ProxyChoice::choose(QString(), nullptr).value_or(chosen));
}
