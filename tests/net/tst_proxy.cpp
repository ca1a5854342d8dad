// SPDX-License-Identifier: GPL-3.0-or-later
// Every connection through the proxy the user chose: a WHOIS query and an
// RDAP query through a fake SOCKS5 or HTTP CONNECT proxy that records where
// it was asked to go; and which proxy counts.

#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QSslSocket>
#include <qplatformdefs.h>

#include "FakeProxyServer.h"
#include "FakeRdapServer.h"
#include "FakeWhoisServer.h"
#include "RecordingSink.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "config/RdapBootstrap.h"
#include "config/ServerList.h"
#include "engine/RdapLookup.h"
#include "engine/Resolution.h"
#include "net/ProxyChoice.h"
#include "net/ProxyPassword.h"
#include "net/SecretStore.h"

namespace {

// The application's proxy for as long as it lives; none again afterwards.
// A keyring that runs, or one that does not.
class FakeSecretStore : public SecretStore
{
public:
    explicit FakeSecretStore(bool running) : m_running(running) {}
    std::optional<QString> read(const QString &key, QString *why) override
    {
        if (!m_running) {
            *why = QStringLiteral("no keyring");
            return std::nullopt;
        }
        return secrets.value(key);
    }
    bool write(const QString &key, const QString &secret, QString *why) override
    {
        if (!m_running) {
            *why = QStringLiteral("no keyring");
            return false;
        }
        secrets.insert(key, secret);
        return true;
    }
    bool remove(const QString &key, QString *) override
    {
        if (m_running)
            secrets.remove(key);
        return m_running;
    }

    QHash<QString, QString> secrets;

private:
    bool m_running;
};

class AppliedProxy
{
public:
    explicit AppliedProxy(const QString &url)
    {
        if (const std::optional<QNetworkProxy> proxy = ProxyChoice::choose(url, nullptr))
            ProxyChoice::apply(*proxy);
    }
    ~AppliedProxy() { ProxyChoice::apply(QNetworkProxy(QNetworkProxy::NoProxy)); }
    AppliedProxy(const AppliedProxy &) = delete;
    AppliedProxy &operator=(const AppliedProxy &) = delete;
};

// Names no resolver knows: only the proxy's routes lead anywhere. Qt sends
// nothing for a loopback address through a proxy, so the fakes go by name;
// the RDAP fake's certificate names the second.
const QString whoisName = QStringLiteral("whois.through-proxy.invalid");
const QString rdapName = QStringLiteral("rdap.through-proxy.invalid");

} // namespace

class TestProxy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type"); // -1: refused
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::newRow("socks5") << "socks5://127.0.0.1:1080" << int(QNetworkProxy::Socks5Proxy) << "127.0.0.1" << 1080 << "";
        QTest::newRow("socks5h, credentials") << "socks5h://me:s%40cret@proxy.example:9050"
                                             << int(QNetworkProxy::Socks5Proxy) << "proxy.example" << 9050 << "me";
        QTest::newRow("http CONNECT") << "http://[::1]:3128/" << int(QNetworkProxy::HttpProxy) << "::1" << 3128 << "";
        QTest::newRow("default port") << "socks5://p.example" << int(QNetworkProxy::Socks5Proxy) << "p.example" << 1080 << "";
        QTest::newRow("none") << " none " << int(QNetworkProxy::NoProxy) << "" << 0 << "";
        QTest::newRow("empty") << "" << int(QNetworkProxy::NoProxy) << "" << 0 << "";
        QTest::newRow("unknown scheme") << "gopher://p.example:70" << -1 << "" << 0 << "";
        QTest::newRow("no scheme") << "p.example:1080" << -1 << "" << 0 << "";
        QTest::newRow("no host") << "socks5://:1080" << -1 << "" << 0 << "";
        QTest::newRow("port out of range") << "socks5://p.example:70000" << -1 << "" << 0 << "";
        QTest::newRow("path") << "http://p.example:8080/pac" << -1 << "" << 0 << "";
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, user);
        QString error;
        const std::optional<QNetworkProxy> proxy = ProxyChoice::parse(text, &error);
        QCOMPARE(proxy.has_value(), type >= 0);
        if (!proxy) {
            QVERIFY(error.contains(text.trimmed()));
            return;
        }
        QCOMPARE(int(proxy->type()), type);
        QCOMPARE(proxy->hostName(), host);
        QCOMPARE(int(proxy->port()), port);
        QCOMPARE(proxy->user(), user);
        if (!user.isEmpty())
            QCOMPARE(proxy->password(), QStringLiteral("s@cret"));
    }

    // The command line's proxy, else the preference, else ALL_PROXY.
    void choice()
    {
        const auto chosen = [](const QString &given) {
            QString error;
            const std::optional<QNetworkProxy> proxy = ProxyChoice::choose(given, &error);
            return proxy ? ProxyChoice::text(*proxy) : QStringLiteral("error: ") + error;
        };
        qputenv("ALL_PROXY", "socks5://env.example:1");
        AppSettings::setValue(AppSettings::Proxy, QString());
        QCOMPARE(chosen(QString()), QStringLiteral("socks5://env.example:1"));
        AppSettings::setValue(AppSettings::Proxy, QStringLiteral("http://pref.example:2"));
        QCOMPARE(chosen(QString()), QStringLiteral("http://pref.example:2"));
        QCOMPARE(chosen(QStringLiteral("socks5://u:p@given.example:3")), QStringLiteral("socks5://u@given.example:3"));
        QCOMPARE(chosen(QStringLiteral("none")), QString());
        AppSettings::setValue(AppSettings::Proxy, QStringLiteral("ftp://pref.example"));
        QVERIFY(chosen(QString()).startsWith(QLatin1String("error: ")));
        qunsetenv("ALL_PROXY");
        AppSettings::setValue(AppSettings::Proxy, QString());
        QCOMPARE(chosen(QString()), QString());
    }

    // The proxy password never lands in the settings file, which only its
    // owner can read: one an older version wrote there moves to the keyring,
    // or where none runs to this session alone.
    void passwordStaysOutOfTheSettingsFile_data()
    {
        QTest::addColumn<bool>("keyring");
        QTest::newRow("keyring") << true;
        QTest::newRow("no keyring") << false;
    }
    void passwordStaysOutOfTheSettingsFile()
    {
        QFETCH(bool, keyring);
        const auto store = std::make_shared<FakeSecretStore>(keyring);
        ProxyPassword::setSecretStore(store);
        ProxyPassword::forgetSession();
        ProxyPassword::setAsker([](const QString &, const QString &) -> std::optional<QString> {
            QTest::qFail("asked for a password that was known", __FILE__, __LINE__);
            return std::nullopt;
        });
        const QString path = QSettings().fileName();
        {
            QSettings older;
            older.setValue(AppSettings::keyName(AppSettings::Proxy),
                           QStringLiteral("socks5://kim:Secret-Pw-1@proxy.example:9050"));
        }
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                QFile::ReadOther));

        std::optional<QNetworkProxy> proxy = ProxyChoice::choose(QString(), nullptr);
        QVERIFY(proxy);
        QCOMPARE(proxy->password(), QStringLiteral("Secret-Pw-1"));
        QCOMPARE(store->secrets.values(),
                 keyring ? QStringList{QStringLiteral("Secret-Pw-1")} : QStringList());
        // Stored anew as the preferences store it, and written by others after.
        ProxyPassword::keep(*proxy, QStringLiteral("Secret-Pw-2"), nullptr);
        AppSettings::setValue(AppSettings::Proxy, ProxyChoice::text(*proxy));
        QSettings().setValue(QStringLiteral("window/other"), 1);
        QSettings().sync();

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY2(written.contains("kim@proxy.example:9050"), written.constData());
        QVERIFY2(!written.contains("Secret-Pw"), written.constData());
        QT_STATBUF info;
        QCOMPARE(QT_STAT(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0600u);

        // Known in the next session from the keyring when there is one.
        ProxyPassword::setAsker({});
        ProxyPassword::forgetSession();
        proxy = ProxyChoice::choose(QString(), nullptr);
        QCOMPARE(proxy->password(), keyring ? QStringLiteral("Secret-Pw-2") : QString());
        AppSettings::setValue(AppSettings::Proxy, QString());
    }

    // Where no keyring runs, the password is asked for once a session, with
    // a notice that says why.
    void passwordIsAskedOncePerSession()
    {
        ProxyPassword::setSecretStore(std::make_shared<FakeSecretStore>(false));
        ProxyPassword::forgetSession();
        int asked = 0;
        QString notice;
        ProxyPassword::setAsker([&](const QString &proxy, const QString &why) -> std::optional<QString> {
            ++asked;
            notice = why;
            return proxy == QLatin1String("socks5://kim@proxy.example:9050")
                       ? std::optional<QString>(QStringLiteral("typed"))
                       : std::nullopt;
        });
        AppSettings::setValue(AppSettings::Proxy, QStringLiteral("socks5://kim@proxy.example:9050"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(ProxyChoice::choose(QString(), nullptr)->password(), QStringLiteral("typed"));
        QCOMPARE(asked, 1);
        QCOMPARE(notice, ProxyPassword::noKeyringNotice());
        // The environment's needs no asking.
        ProxyPassword::forgetSession();
        qputenv(ProxyPassword::environmentVariable, "from-env");
        QCOMPARE(ProxyChoice::choose(QStringLiteral("socks5://kim@given.example:3"), nullptr)->password(),
                 QStringLiteral("from-env"));
        qunsetenv(ProxyPassword::environmentVariable);
        QCOMPARE(asked, 1);
        AppSettings::setValue(AppSettings::Proxy, QString());
        ProxyPassword::setAsker({});
    }

    // No message shows a password, whether the address reads or not.
    void messagesHideThePassword_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("port out of range") << "socks5://kim:Secret-Pw-3@p.example:70000";
        QTest::newRow("unknown scheme") << "gopher://kim:Secret-Pw-3@p.example:70";
        QTest::newRow("path") << "http://kim:Secret-Pw-3@p.example:8080/pac";
        QTest::newRow("at sign in the password") << "socks5://kim:Secret@Pw-3@p.example:70000";
    }
    void messagesHideThePassword()
    {
        QFETCH(QString, text);
        QString error;
        QVERIFY(!ProxyChoice::parse(text, &error));
        QVERIFY2(error.contains(QLatin1String("kim@")), qPrintable(error));
        QVERIFY2(!error.contains(QLatin1String("Secret")) && !error.contains(QLatin1String("Pw-3")),
                 qPrintable(error));
    }

    // A WHOIS query and an RDAP query both go through the proxy; the WHOIS
    // server's name reaches the proxy unresolved.
    void queriesGoThroughTheProxy_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("credentials");
        QTest::addColumn<QString>("record");
        QTest::newRow("SOCKS5") << "socks5" << "" << "socks5";
        QTest::newRow("SOCKS5 with a user") << "socks5" << "kim:pw@" << "socks5";
        // The password out of the command line, where `ps` would show it.
        QTest::newRow("SOCKS5, password from the environment") << "socks5" << "kim@" << "socks5";
        QTest::newRow("HTTP CONNECT") << "http" << "" << "connect";
    }
    void queriesGoThroughTheProxy()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        QFETCH(QString, scheme);
        QFETCH(QString, credentials);
        QFETCH(QString, record);
        FakeWhoisServer whois(QHostAddress(QStringLiteral("127.0.0.2")));
        whois.setDefaultReply(FakeWhoisReply::answer("Domain Name: proxied.test\r\n"));
        FakeRdapServer rdap;
        FakeRdapServer::Trust trust;
        rdap.setReply("/rdap/domain/proxied.test",
                      FakeRdapReply::json("{\"objectClassName\":\"domain\",\"ldhName\":\"PROXIED.TEST\"}"));
        FakeProxyServer proxy(QHostAddress(QStringLiteral("127.0.0.3")));
        proxy.setRoute(whoisName, whois.address());
        proxy.setRoute(rdapName, rdap.address());
        if (!credentials.isEmpty())
            proxy.requireCredentials("kim", "pw");
        if (credentials == QLatin1String("kim@"))
            qputenv(ProxyPassword::environmentVariable, "pw");
        const auto unset = qScopeGuard([] { qunsetenv(ProxyPassword::environmentVariable); });
        const AppliedProxy applied(QStringLiteral("%1://%2%3:%4").arg(scheme, credentials, proxy.host()).arg(proxy.port()));

        const ServerList config;
        ResolutionOptions options;
        options.timeoutMs = 5000;
        RecordingSink whoisSink;
        const ResolutionOutcome outcome =
            Resolution(config, options, whoisSink).run(QStringLiteral("proxied.test"), whoisName, whois.port());
        QCOMPARE(outcome.kind, ResolutionOutcome::Kind::Answered);
        QCOMPARE(whois.received(), QList<QByteArray>{"proxied.test\r\n"});

        RecordingSink rdapSink;
        RdapLookup::Options rdapOptions;
        rdapOptions.client.timeoutMs = 5000;
        RdapLookup lookup(rdapSink, rdapOptions);
        QString errorText;
        int errorCode = 0;
        QUrl base = rdap.url("/rdap/");
        base.setHost(rdapName);
        QCOMPARE(lookup.run({RdapLookup::Kind::Domain, QStringLiteral("proxied.test")}, base, RdapBootstrap(),
                            errorText, errorCode),
                 RdapLookup::Outcome::Answered);

        const QString user = credentials.isEmpty() ? QString() : QStringLiteral(" user=kim");
        QStringList expected{QStringLiteral("%1 %2:%3%4").arg(record, whoisName).arg(whois.port()).arg(user)};
        expected << QStringLiteral("%1 %2:%3%4").arg(record, rdapName).arg(rdap.port()).arg(user);
        QCOMPARE(proxy.targets(), expected);
    }

    // A proxy that refuses is a failure of the query, not a way around it.
    void refusingProxyFails()
    {
        FakeWhoisServer whois(QHostAddress(QStringLiteral("127.0.0.2")));
        FakeProxyServer proxy(QHostAddress(QStringLiteral("127.0.0.3")));
        const AppliedProxy applied(QStringLiteral("socks5://%1:%2").arg(proxy.host()).arg(proxy.port()));
        const ServerList config;
        ResolutionOptions options;
        options.timeoutMs = 5000;
        RecordingSink sink;
        const ResolutionOutcome outcome =
            Resolution(config, options, sink).run(QStringLiteral("x.test"), QStringLiteral("unrouted.invalid"), 43);
        QVERIFY(outcome.failed());
        QCOMPARE(proxy.targets(), QStringList{"socks5 unrouted.invalid:43"});
        QCOMPARE(whois.connectionCount(), 0);
    }
};

KESTOVA_TEST_MAIN(TestProxy)
#include "tst_proxy.moc"
