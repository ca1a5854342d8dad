// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "FakeHttpServer.h"
#include "PreferencesFixture.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "common/SignalHub.h"
#include "gui/ServerListUpdateDialog.h"
#include "config/CurrentServerList.h"
#include "config/ServerList.h"
#include "config/ServerSettings.h"
#include "preferences/PreferencesDialog.h"
#include "query/LookupForm.h"

namespace {

QComboBox *fallbackChooser(PreferencesDialog &dialog)
{
    return child<QComboBox>(dialog, "fallbackComboBox");
}

QStringList itemsOf(QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Returns the setting as stored, not as the chooser shows it: it can be the word "default" or a
// host without a port, while the chooser displays the matching entry with its port.
QString storedFallback()
{
    return AppSettings::stringValue(AppSettings::FallbackServer);
}

QStringList storedUserServers()
{
    return ServerSettings::userServers();
}

// The choices the chooser offers for the fixture's list, in display order. They are compared as a
// whole list, so a change of order fails the tests just as a missing entry does.
const QStringList listChoices = {QStringLiteral("rwhois.gamma.test:4321"), QStringLiteral("whois.alpha.test:43"),
                                 QStringLiteral("whois.beta.test:43")};

} // namespace

// Tests how the preferences dialog shows, stores and announces the fallback WHOIS server. Each
// test creates its fixture first, then writes the settings it needs, and only then builds the
// dialog, because the initial selection comes from what is stored at that moment. The spies sit on
// a local SignalHub, yet they count changes made through the dialog, so a signal is not tied to
// the hub object that a test holds. Locals are destroyed in reverse order, so dialogs and forms
// are gone before the fixture is.
class TestPreferencesServers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows for the test of the same name without the suffix. An empty "selected" means that no
    // entry of the chooser matches the stored server.
    void showsListDateAndStoredFallback_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("exclusive");
        QTest::addColumn<QString>("selected");
        // A null string, as opposed to an empty one, tells the test to leave the setting
        // unwritten.
        QTest::newRow("fresh store: the list's fallback server") << QString() << 0 << "whois.beta.test:43";
        QTest::newRow("listed server") << "whois.alpha.test:43" << 0 << "whois.alpha.test:43";
        // A stored host without a port matches the entry on port 43, so "whois.alpha.test" selects
        // "whois.alpha.test:43". With 4343 in the next row the port differs, and nothing is
        // selected.
        QTest::newRow("listed server without port") << "whois.alpha.test" << 1 << "whois.alpha.test:43";
        QTest::newRow("another port is not that entry") << "whois.alpha.test:4343" << 0 << "";
        QTest::newRow("unknown server") << "whois.unknown.test:43" << 1 << "";
    }

    void showsListDateAndStoredFallback()
    {
        QFETCH(QString, stored);
        QFETCH(int, exclusive);
        QFETCH(QString, selected);
        PreferencesFixture fx;
        if (!stored.isNull())
            AppSettings::setValue(AppSettings::FallbackServer, stored);
        AppSettings::setValue(AppSettings::FallbackExclusive, exclusive);
        SignalHub hub;
        // The spies exist before the dialog does, so a signal sent while the dialog is being
        // constructed would be counted as well.
        QSignalSpy hostChanged(&hub, &SignalHub::fallbackHostChanged);
        QSignalSpy exclusiveChanged(&hub, &SignalHub::fallbackExclusiveChanged);

        PreferencesDialog dialog(nullptr);
        QLabel *date = child<QLabel>(dialog, "labelDateTime");
        // The expected text is built with the same default locale and short format, so the check
        // holds whatever locale the machine uses.
        QCOMPARE(date->text(), QLocale().toString(QDateTime(QDate(2024, 3, 1), QTime(10, 30)), QLocale::ShortFormat));
        QVERIFY(date->font().bold());
        // HTTP gateways are no choice for a WHOIS fallback.
        QCOMPARE(itemsOf(fallbackChooser(dialog)), listChoices);
        QCOMPARE(fallbackChooser(dialog)->currentText(), selected);
        QCOMPARE(child<QCheckBox>(dialog, "fbexCheckBox")->isChecked(), exclusive != 0);

        // Showing the choices stores nothing.
        QCOMPARE(hostChanged.count(), 0);
        QCOMPARE(exclusiveChanged.count(), 0);
        // Looks at whether the key exists, not at its value: a dialog that wrote the default
        // fallback on opening would fail here in the fresh store row.
        QCOMPARE(PreferencesFixture::stored(AppSettings::FallbackServer), !stored.isNull());
        if (!stored.isNull())
            QCOMPARE(storedFallback(), stored);
    }

    void fallbackChosenFromTheList()
    {
        PreferencesFixture fx;
        SignalHub hub;
        QSignalSpy hostChanged(&hub, &SignalHub::fallbackHostChanged);
        PreferencesDialog dialog(nullptr);
        QComboBox *chooser = fallbackChooser(dialog);

        // findText() gives -1 for a missing text, and index -1 would clear the selection, so the
        // stored value checked next also proves that the entry was there.
        chooser->setCurrentIndex(chooser->findText(QStringLiteral("rwhois.gamma.test:4321")));
        QCOMPARE(storedFallback(), QStringLiteral("rwhois.gamma.test:4321"));
        QCOMPARE(hostChanged.count(), 1);

        // The list's own fallback server is stored as "default", so a later list
        // that names another fallback server moves the fallback with it.
        chooser->setCurrentIndex(chooser->findText(QStringLiteral("whois.beta.test:43")));
        QCOMPARE(storedFallback(), QStringLiteral("default"));
        QCOMPARE(hostChanged.count(), 2);
    }

    void typedServerBecomesUserServerAndFallback()
    {
        PreferencesFixture fx;
        // Created before the server is typed, so its server list has to pick up the new entry
        // while the form is open.
        LookupForm form;
        PreferencesDialog dialog(nullptr);
        QComboBox *chooser = fallbackChooser(dialog);
        QLineEdit *edit = chooser->lineEdit();
        edit->setText(QStringLiteral("whois.typed.test"));
        // setText() alone does not count as user input that was confirmed; the Return key is what
        // submits the typed server.
        QTest::keyClick(edit, Qt::Key_Return);

        // One typed host ends up in two forms: the chooser and the fallback setting keep it as
        // typed, while the user server list and the query form carry it with ":43".
        QCOMPARE(itemsOf(chooser), listChoices + QStringList{QStringLiteral("whois.typed.test")});
        QCOMPARE(chooser->currentText(), QStringLiteral("whois.typed.test"));
        QCOMPARE(storedUserServers(), QStringList{QStringLiteral("whois.typed.test:43")});
        QCOMPARE(storedFallback(), QStringLiteral("whois.typed.test"));
        QVERIFY(itemsOf(child<QComboBox>(form, "serverCombo")).contains(QStringLiteral("whois.typed.test:43")));

        // Typing a server that is already offered only selects it.
        edit->setText(QStringLiteral("whois.alpha.test:43"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(chooser->count(), listChoices.size() + 1);
        QCOMPARE(storedUserServers(), QStringList{QStringLiteral("whois.typed.test:43")});
        QCOMPARE(storedFallback(), QStringLiteral("whois.alpha.test:43"));
    }

    // A server added elsewhere refills the chooser; the selection stays and
    // nothing is stored for it.
    void refillKeepsSelectionAndStoresNothing()
    {
        PreferencesFixture fx;
        // Stored without its port on purpose: if the refill wrote the selected entry back, the
        // value would turn into "whois.alpha.test:43" and the last check would fail.
        AppSettings::setValue(AppSettings::FallbackServer, QStringLiteral("whois.alpha.test"));
        SignalHub hub;
        QSignalSpy hostChanged(&hub, &SignalHub::fallbackHostChanged);
        PreferencesDialog dialog(nullptr);
        QComboBox *chooser = fallbackChooser(dialog);
        QCOMPARE(chooser->currentText(), QStringLiteral("whois.alpha.test:43"));

        QVERIFY(ServerSettings::addUserServer(QStringLiteral("whois.other.test"), *CurrentServerList::get()));
        QVERIFY(itemsOf(chooser).contains(QStringLiteral("whois.other.test:43")));
        QCOMPARE(chooser->currentText(), QStringLiteral("whois.alpha.test:43"));
        QCOMPARE(hostChanged.count(), 0);
        QCOMPARE(storedFallback(), QStringLiteral("whois.alpha.test"));
    }

    // With "default" stored, a list that marks another fallback server moves the
    // selection to it without storing anything.
    void refillFollowsANewSuperServer()
    {
        PreferencesFixture fx;
        SignalHub hub;
        QSignalSpy hostChanged(&hub, &SignalHub::fallbackHostChanged);
        PreferencesDialog dialog(nullptr);
        QCOMPARE(fallbackChooser(dialog)->currentText(), QStringLiteral("whois.beta.test:43"));

        // The new list moves the superserver mark from beta to alpha and drops gamma, so both the
        // entries and the selection have to change.
        fx.writeList(QStringLiteral("<orvalisconfig datetime=\"2024-04-01 09:00\"><exactservers>"
                                    "<server exactname=\"whois.alpha.test\" type=\"whois\" superserver=\"true\"/>"
                                    "<server exactname=\"whois.beta.test\" type=\"whois\"/>"
                                    "</exactservers></orvalisconfig>"));
        // Sent only after the new list is written, since the refill it triggers has to find the
        // new content.
        hub.emitServersListChanged();
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(itemsOf(fallbackChooser(dialog)),
                 (QStringList{QStringLiteral("whois.alpha.test:43"), QStringLiteral("whois.beta.test:43")}));
        QCOMPARE(fallbackChooser(dialog)->currentText(), QStringLiteral("whois.alpha.test:43"));
        QCOMPARE(hostChanged.count(), 0);
        QVERIFY(!PreferencesFixture::stored(AppSettings::FallbackServer));
    }

    void exclusiveFallbackReachesEveryWindow()
    {
        PreferencesFixture fx;
        AppSettings::setValue(AppSettings::FallbackServer, QStringLiteral("whois.alpha.test:43"));
        // Both forms are open before the box is ticked, so they have to follow the change live
        // instead of reading it at construction.
        LookupForm first;
        LookupForm second;
        SignalHub hub;
        QSignalSpy exclusiveChanged(&hub, &SignalHub::fallbackExclusiveChanged);
        PreferencesDialog dialog(nullptr);
        QCheckBox *exclusive = child<QCheckBox>(dialog, "fbexCheckBox");

        // setChecked() signals only a real change. The box starts unticked, so ticking and later
        // unticking it give exactly two notifications.
        exclusive->setChecked(true);
        QCOMPARE(AppSettings::intValue(AppSettings::FallbackExclusive), 1);
        QCOMPARE(exclusiveChanged.count(), 1);
        for (LookupForm *form : {&first, &second}) {
            QComboBox *servers = child<QComboBox>(*form, "serverCombo");
            QVERIFY(!servers->isEnabled());
            QCOMPARE(servers->currentText(), QStringLiteral("whois.alpha.test:43"));
        }

        // A new fallback reaches the windows while exclusive.
        QComboBox *chooser = fallbackChooser(dialog);
        chooser->setCurrentIndex(chooser->findText(QStringLiteral("rwhois.gamma.test:4321")));
        for (LookupForm *form : {&first, &second})
            QCOMPARE(child<QComboBox>(*form, "serverCombo")->currentText(), QStringLiteral("rwhois.gamma.test:4321"));

        exclusive->setChecked(false);
        QCOMPARE(AppSettings::intValue(AppSettings::FallbackExclusive), 0);
        QCOMPARE(exclusiveChanged.count(), 2);
        for (LookupForm *form : {&first, &second})
            QVERIFY(child<QComboBox>(*form, "serverCombo")->isEnabled());
    }

    void downloadWhileOpenRefreshesDateAndListKeepingSelection()
    {
        PreferencesFixture fx;
        FakeHttpServer server;
        // The downloaded list has a newer date and one additional server, which gives the test two
        // visible signs that the dialog took it over.
        server.setReply("/servers/", FakeHttpReply::ok(
            PreferencesFixture::list(QStringLiteral("2025-06-01 08:00"),
                                     QStringLiteral("<server exactname=\"whois.epsilon.test\" type=\"whois\"/>"))
                .toUtf8()));
        // The address is put together at run time from the host and port the fake server reports,
        // and is stored before the click that starts the download.
        AppSettings::setValue(AppSettings::ServerListUrl,
                              QStringLiteral("http://%1:%2/servers/").arg(server.host()).arg(server.port()));
        AppSettings::setValue(AppSettings::FallbackServer, QStringLiteral("whois.alpha.test:43"));
        SignalHub hub;
        QSignalSpy hostChanged(&hub, &SignalHub::fallbackHostChanged);

        PreferencesDialog dialog(nullptr);
        dialog.show();
        child<QPushButton>(dialog, "pbUpdate")->click();
        // The progress dialog must already exist when click() returns. QPointer turns null once
        // its object is deleted, which lets the test wait below for the dialog to be destroyed and
        // not merely hidden.
        QPointer<ServerListUpdateDialog> progress = dialog.findChild<ServerListUpdateDialog *>();
        QVERIFY(progress);
        QVERIFY(progress->isVisible());

        QLabel *date = child<QLabel>(dialog, "labelDateTime");
        // Runs the event loop until the label changes, for at most 15 seconds, because the
        // download finishes asynchronously.
        QTRY_COMPARE_WITH_TIMEOUT(date->text(),
                                  QLocale().toString(QDateTime(QDate(2025, 6, 1), QTime(8, 0)), QLocale::ShortFormat),
                                  15000);
        QTRY_VERIFY(progress.isNull());
        QComboBox *chooser = fallbackChooser(dialog);
        QVERIFY(itemsOf(chooser).contains(QStringLiteral("whois.epsilon.test:43")));
        QCOMPARE(chooser->currentText(), QStringLiteral("whois.alpha.test:43"));
        QCOMPARE(hostChanged.count(), 0);
        QCOMPARE(storedFallback(), QStringLiteral("whois.alpha.test:43"));
        // One click leads to one request, with no repeat after the list was refreshed.
        QCOMPARE(server.requests().size(), 1);
    }
};

KESTOVA_GUI_TEST_MAIN(TestPreferencesServers)
#include "tst_preferencesservers.moc"
