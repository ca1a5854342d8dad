// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QNetworkProxy>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The Lookups page of the preferences: which protocol smart resolution asks
// first, and the proxy every connection goes through (none, SOCKS5 or HTTP
// CONNECT, with host, port and optional user name and password).
class LookupPreferences : public QWidget
{
    Q_OBJECT
public:
    explicit LookupPreferences(QWidget *parent = nullptr);

    // Whether the page can be stored: a proxy needs a host.
    bool isComplete() const;
    // Stores the page and makes its proxy the one of every later connection.
    void save() const;

Q_SIGNALS:
    void completeChanged(bool complete);

private:
    void load();
    void proxyTypeChanged();
    QNetworkProxy proxy() const;

    QComboBox *m_protocol;
    QComboBox *m_proxyType;
    QLineEdit *m_host;
    QSpinBox *m_port;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QLabel *m_problem;
};
