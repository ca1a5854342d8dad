// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main window under a real X server (Xvfb), for checks that
// drive it from outside and for the screenshots. Settings go to test-mode
// locations, the server list sends every lookup to a loopback fake and the
// synopsis gets fixed answers, so nothing leaves the machine.
//
//   kestova_window_harness probe
//       Asks a WHOIS fake that never answers. Prints a line of the window's
//       state at every change while xdotool types into it
//       (scripts/check-window.sh); quits when the window closes.
//   kestova_window_harness pictures DIR
//       Runs a query and saves PNG pictures of every window at its default
//       size, in a light and in a dark palette: the window with its answer,
//       its facts card, the synopsis, the preferences, the Watch List, a
//       batch and the About box (scripts/screenshot.sh).
//   kestova_window_harness language LANG FILE
//       The same query in the window in a shipped language (de, zh_CN, ...),
//       chosen as a user chooses it, and a PNG picture of the window.
//   kestova_window_harness screen FILE
//       Saves a PNG picture of the whole screen, as it is (what a failed
//       window check leaves behind).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QSortFilterProxyModel>

#include <cstdio>

#include "FakeWhoisServer.h"
#include "FormSynopsisFakes.h"
#include "ServerListBuilder.h"
#include "TestMain.h"
#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "common/AppSettings.h"
#include "common/Translations.h"
#include "config/ServerList.h"
#include "config/ServerListLocation.h"
#include "preferences/PreferencesDialog.h"
#include "batchwindow/BatchWindow.h"
#include "query/FactsCard.h"
#include "query/LookupForm.h"
#include "query/RequestStatus.h"
#include "gui/SynopsisWidget.h"
#include "watchwindow/WatchWindow.h"
#include "namesearchwindow/NameSearchWindow.h"
#include "FakeNsProbe.h"
#include "LoopbackPorts.h"
#include "config/RootZone.h"

namespace {

const QByteArray registryAnswer =
    "   Domain Name: LIGHTHOUSE.EXAMPLE\r\n"
    "   Registry Domain ID: 2336799_DOMAIN_EXAMPLE-VRSN\r\n"
    "   Registrar WHOIS Server: whois.registrar.example\r\n"
    "   Registrar URL: http://www.registrar.example\r\n"
    "   Updated Date: 2026-08-14T07:01:34Z\r\n"
    "   Creation Date: 2004-08-14T07:01:34Z\r\n"
    "   Registry Expiry Date: 2029-08-13T04:00:00Z\r\n"
    "   Registrar: Example Registrar, Inc.\r\n"
    "   Registrar IANA ID: 9999\r\n"
    "   Registrar Abuse Contact Email: abuse@registrar.example\r\n"
    "   Registrar Abuse Contact Phone: +1.5555550100\r\n"
    "   Domain Status: clientDeleteProhibited https://icann.org/epp#clientDeleteProhibited\r\n"
    "   Domain Status: clientTransferProhibited https://icann.org/epp#clientTransferProhibited\r\n"
    "   Name Server: NS1.LIGHTHOUSE.EXAMPLE\r\n"
    "   Name Server: NS2.LIGHTHOUSE.EXAMPLE\r\n"
    "   DNSSEC: unsigned\r\n"
    "   URL of the ICANN Whois Inaccuracy Complaint Form: https://www.icann.org/wicf/\r\n"
    ">>> Last update of whois database: 2026-12-16T10:00:00Z <<<\r\n"
    "\r\n"
    "The data in this record is provided for information purposes only.\r\n";

template<typename T>
T *child(QWidget *root, const char *name)
{
    return root->findChild<T *>(QLatin1String(name));
}

// One line of the window's state, "key=value" fields separated by tabs.
QString stateLine(MainWindow *window)
{
    auto *form = child<LookupForm>(window, "widget");
    auto *query = child<QComboBox>(window, "queryCombo");
    auto *server = child<QComboBox>(window, "serverCombo");
    QLineEdit *edit = query->lineEdit();
    // The room for text inside the line edit: its contents less the text
    // margins and the two pixels the line edit keeps on either side.
    const QMargins margins = edit->textMargins();
    const int room = edit->contentsRect().width() - margins.left() - margins.right() - 4;
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
    const bool stopped =
        child<QTextBrowser>(window, "logTextBrowser")->toPlainText().contains(QLatin1String("Request stopped"));
    const auto *status = window->findChild<RequestStatus *>();
    QStringList fields{
        QStringLiteral("size=%1x%2").arg(window->width()).arg(window->height()),
        QStringLiteral("query_width=%1").arg(query->width()),
        QStringLiteral("server_width=%1").arg(server->width()),
        QStringLiteral("query_text=%1").arg(edit->text()),
        QStringLiteral("query_visible=%1").arg(needed <= room ? 1 : 0),
        QStringLiteral("focus=%1").arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                   : QString()),
        QStringLiteral("running=%1").arg(form->isRequestRunning() ? 1 : 0),
        QStringLiteral("status=%1").arg(status && status->isVisible() ? status->serverText() : QString()),
        QStringLiteral("stopped=%1").arg(stopped ? 1 : 0),
    };
    return fields.join(QLatin1Char('\t')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The server list: every name under .example is asked at the fake.
void writeServerList(const FakeWhoisServer &whois)
{
    ServerListBuilder list;
    list.exact(QStringLiteral("localhost"), whois.port()).domains({QStringLiteral("\\.example")});
    list.writeTo(ServerListLocation::userListPath());
}

MainWindow *openWindow(FormSynopsisFakes &fakes)
{
    auto *window = new MainWindow(0, nullptr, {});
    fakes.apply(*window);
    window->show();
    return window;
}

int probe(QApplication &app)
{
    FakeWhoisServer whois;
    whois.setDefaultReply(FakeWhoisReply::silence());
    writeServerList(whois);
    FormSynopsisFakes fakes;
    MainWindow *window = openWindow(fakes);

    QString last;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QString line = stateLine(window);
        if (line == last)
            return;
        last = line;
        std::fprintf(stdout, "state\t%s\n", line.toUtf8().constData());
        std::fflush(stdout);
    });
    poll.start(50);
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);
    return app.exec();
}

bool save(QWidget *widget, const QString &folder, const QString &name)
{
    const QString path = QDir(folder).filePath(name);
    if (widget->grab().save(path, "PNG")) {
        std::fprintf(stdout, "%s\n", qPrintable(path));
        return true;
    }
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Waits, spinning the event loop, until ready() holds or timeoutMs passed.
bool waitFor(const std::function<bool()> &ready, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

// A record of the fake registry for a name of the watch list's picture.
FakeWhoisReply watchedRecord(const QByteArray &name, const QByteArray &registrar, const QDate &expires,
                             const QByteArray &nameServers)
{
    QByteArray text = "Domain Name: " + name.toUpper() + "\r\nRegistrar: " + registrar
        + "\r\nRegistry Expiry Date: " + expires.toString(Qt::ISODate).toLatin1() + "T04:00:00Z\r\n";
    for (const QByteArray &server : nameServers.split(' '))
        text += "Name Server: " + server + "\r\n";
    return FakeWhoisReply::answer(text);
}

// The Watch List window with the name on display (added by the facts card's
// Watch button) and two more, checked twice with a transfer in between.
bool watchListPicture(FakeWhoisServer &whois, FactsCard *card, const QString &folder)
{
    const QDate today = QDateTime::currentDateTimeUtc().date();
    whois.setReply("harbour.example", watchedRecord("harbour.example", "Harbour Names Ltd", today.addDays(12),
                                                    "NS1.HARBOUR.EXAMPLE NS2.HARBOUR.EXAMPLE"));
    whois.setReply("beacon.example", watchedRecord("beacon.example", "Example Registrar, Inc.", today.addYears(2),
                                                   "NS1.REGISTRAR.EXAMPLE NS2.REGISTRAR.EXAMPLE"));
    card->watchButton()->click();
    auto *watch = new WatchWindow;
    watch->setNotifier([](const QString &, const QString &) { return true; });
    watch->addNames({QStringLiteral("harbour.example"), QStringLiteral("beacon.example")});
    watch->show();
    bool ended = false;
    QObject::connect(watch, &WatchWindow::checkEnded, watch, [&ended] { ended = true; });
    watch->checkNow();
    bool done = waitFor([&] { return ended; }, 20000);
    whois.setReply("beacon.example", watchedRecord("beacon.example", "Other Names GmbH", today.addYears(3),
                                                   "NS1.OTHER.EXAMPLE NS2.OTHER.EXAMPLE"));
    ended = false;
    watch->checkNow();
    done = waitFor([&] { return ended; }, 20000) && done;
    watch->table()->setCurrentIndex(watch->proxy()->index(0, 0));
    waitFor([] { return false; }, 300);
    const bool saved = done && save(watch, folder, QStringLiteral("watch-list.png"));
    watch->close();
    delete watch;
    return saved;
}

bool nameSearchPicture(const QString &folder, const QString &suffix);

// The windows that need no network of their own, at their default sizes,
// as they look now: the Watch List (from the store), a batch of three names,
// the About box. name gets suffix before ".png".
bool otherWindowsPictures(const QString &folder, const QString &suffix)
{
    bool saved = true;
    {
        WatchWindow watch;
        watch.setNotifier([](const QString &, const QString &) { return true; });
        watch.show();
        watch.table()->setCurrentIndex(watch.proxy()->index(0, 0));
        waitFor([] { return false; }, 300);
        if (!suffix.isEmpty())
            saved = save(&watch, folder, QStringLiteral("watch-list%1.png").arg(suffix)) && saved;
        watch.close();
    }
    {
        BatchWindow batch;
        batch.setAttribute(Qt::WA_DeleteOnClose, false);
        batch.setQueries(QStringLiteral("lighthouse.example\nharbour.example\nbeacon.example\n"));
        batch.show();
        bool ended = false;
        QObject::connect(&batch, &BatchWindow::runEnded, &batch, [&ended] { ended = true; });
        batch.start();
        saved = waitFor([&] { return ended; }, 20000) && saved;
        waitFor([] { return false; }, 300);
        saved = save(&batch, folder, QStringLiteral("batch-window%1.png").arg(suffix)) && saved;
        batch.close();
    }
    {
        AboutDialog about;
        about.show();
        waitFor([] { return false; }, 200);
        saved = save(&about, folder, QStringLiteral("about%1.png").arg(suffix)) && saved;
    }
    saved = nameSearchPicture(folder, suffix) && saved;
    return saved;
}

// One name across a few TLDs, all on a loopback registry, the DNS faked:
// registered, available, reserved and registered by the DNS side by side.
bool nameSearchPicture(const QString &folder, const QString &suffix)
{
    FakeWhoisServer registry(loopback(60));
    registry.setDefaultReply(FakeWhoisReply::answer("No match for this name.\r\n"));
    registry.setReply("lighthouse.org",
                      watchedRecord("lighthouse.org", "Harbour Names Ltd", QDate(2029, 3, 14), "NS1.HARBOUR.EXAMPLE"));
    registry.setReply("lighthouse.app",
                      FakeWhoisReply::answer("Domain lighthouse.app is reserved by the registry.\r\n"));
    ServerListBuilder builder;
    builder.exact(registry.host(), registry.port())
        .domains({QStringLiteral("\\.(com|net|org|io|dev|app|xyz|info|tech|shop)$")});
    builder.notFound({QStringLiteral("^No match for")});
    QTemporaryDir dir;
    const QString listFile = dir.filePath(QStringLiteral("names.xml"));
    builder.writeTo(listFile);
    FakeNsProbe dns;
    for (const char *name : {"lighthouse.com", "lighthouse.net", "lighthouse.io"})
        dns.set(QString::fromLatin1(name), NsProbe::Answer::Delegated);

    NameSearchWindow::Environment environment;
    environment.list = ServerList::read(listFile);
    ResolutionOptions resolution;
    resolution.rdapFallback = false;
    resolution.protocol = ProtocolOrder::Choice::Whois;
    environment.resolution = resolution;
    environment.probe = &dns;
    NameSearch::Options options;
    options.batch.intervalMs = 0;
    options.batch.useStore = false;
    environment.options = options;
    NameSearchWindow window(environment);
    window.show();
    window.findChild<QLineEdit *>(QStringLiteral("labels"))->setText(QStringLiteral("lighthouse"));
    window.findChild<QComboBox *>(QStringLiteral("tlds"))->setEditText(
        QStringLiteral("com,net,org,io,dev,app,xyz,info,tech,shop"));
    bool ended = false;
    QObject::connect(&window, &NameSearchWindow::finished, &window, [&ended] { ended = true; });
    window.start();
    bool saved = waitFor([&] { return ended; }, 20000);
    waitFor([] { return false; }, 300);
    saved = save(&window, folder, QStringLiteral("name-search%1.png").arg(suffix)) && saved;
    window.close();
    return saved;
}

QPalette darkPalette()
{
    const std::pair<QPalette::ColorRole, QColor> colours[] = {
        {QPalette::Window, QColor(45, 45, 48)},      {QPalette::WindowText, QColor(230, 230, 230)},
        {QPalette::Base, QColor(30, 30, 32)},        {QPalette::AlternateBase, QColor(45, 45, 48)},
        {QPalette::Text, QColor(230, 230, 230)},     {QPalette::Button, QColor(53, 53, 56)},
        {QPalette::ButtonText, QColor(230, 230, 230)}, {QPalette::Highlight, QColor(42, 130, 218)},
        {QPalette::HighlightedText, QColor(Qt::white)}, {QPalette::ToolTipBase, QColor(53, 53, 56)},
        {QPalette::ToolTipText, QColor(230, 230, 230)}, {QPalette::PlaceholderText, QColor(150, 150, 150)},
        {QPalette::Link, QColor(110, 170, 255)},
    };
    QPalette dark;
    for (const auto &[role, colour] : colours)
        dark.setColor(role, colour);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    return dark;
}

int pictures(const QString &folder)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    FakeWhoisServer whois;
    whois.setDefaultReply(FakeWhoisReply::answer(registryAnswer));
    writeServerList(whois);
    FormSynopsisFakes fakes;
    fakes.resolver->addName(QStringLiteral("lighthouse.example"),
                            HostEntry{QStringLiteral("lighthouse.example"), {}, {QStringLiteral("192.0.2.80")}});
    fakes.resolver->addAddress(QStringLiteral("192.0.2.80"),
                               HostEntry{QStringLiteral("www.lighthouse.example"), {}, {QStringLiteral("192.0.2.80")}});
    fakes.routing.setAnswer(QStringLiteral("192.0.2.80"),
                            "prefix: 192.0.2.0/24\norigin-as: 64500\norg-name: Lighthouse Hosting\ncity: Bergen\n"
                            "country: NO\n");
    MainWindow *window = openWindow(fakes);
    auto *form = child<LookupForm>(window, "widget");
    auto *synopsis = child<SynopsisWidget>(window, "synopsisGenerator");
    auto *tabs = child<QTabWidget>(window, "tabWidget");
    // The facts card, open, has pictures of its own in both palettes.
    auto *card = window->findChild<FactsCard *>();
    card->setFolded(false);

    form->smartRequest(QStringLiteral("lighthouse.example"));
    const bool done = waitFor(
        [&] {
            return !form->isRequestRunning() && !form->isRenderingAnswer()
                && synopsis->display() == SynopsisWidget::Display::Synopsis;
        },
        20000);
    if (!done) {
        std::fprintf(stderr, "the query did not end\n");
        return 1;
    }
    waitFor([] { return false; }, 300);

    bool saved = save(window, folder, QStringLiteral("main-window.png"));
    saved = save(card, folder, QStringLiteral("facts-card.png")) && saved;
    tabs->setCurrentIndex(2);
    waitFor([] { return false; }, 200);
    saved = save(window, folder, QStringLiteral("synopsis.png")) && saved;
    tabs->setCurrentIndex(0);

    // The first window has made its start-up decision; the dialog shows the
    // update check as a new user finds it, and its colours.
    AppSettings::setValue(AppSettings::ChkUpdDisable, 0);
    auto *preferences = new PreferencesDialog(window);
    preferences->setModal(false);
    child<QTabWidget>(preferences, "tabWidget")->setCurrentIndex(1);
    preferences->show();
    waitFor([] { return false; }, 200);
    saved = save(preferences, folder, QStringLiteral("preferences.png")) && saved;
    preferences->close();
    saved = watchListPicture(whois, card, folder) && saved;

    saved = otherWindowsPictures(folder, QString()) && saved;

    // The same windows in a dark palette: colours the user has not chosen follow it.
    QApplication::setPalette(darkPalette());
    form->smartRequest(QStringLiteral("lighthouse.example"));
    waitFor([&] {
        return !form->isRequestRunning() && !form->isRenderingAnswer()
            && synopsis->display() == SynopsisWidget::Display::Synopsis;
    }, 20000);
    waitFor([] { return false; }, 300);
    saved = save(window, folder, QStringLiteral("main-window-dark.png")) && saved;
    saved = save(card, folder, QStringLiteral("facts-card-dark.png")) && saved;
    tabs->setCurrentIndex(2);
    waitFor([] { return false; }, 200);
    saved = save(window, folder, QStringLiteral("synopsis-dark.png")) && saved;
    tabs->setCurrentIndex(0);
    preferences = new PreferencesDialog(window);
    preferences->setModal(false);
    child<QTabWidget>(preferences, "tabWidget")->setCurrentIndex(1);
    preferences->show();
    waitFor([] { return false; }, 200);
    saved = save(preferences, folder, QStringLiteral("preferences-dark.png")) && saved;
    preferences->close();
    saved = otherWindowsPictures(folder, QStringLiteral("-dark")) && saved;

    window->close();
    return saved ? 0 : 1;
}

// The main window with its answer in one language, as the preferences' choice.
int languagePicture(const QString &language, const QString &file)
{
    if (!Translations::shipped().contains(language)) {
        std::fprintf(stderr, "no catalogue for %s\n", qPrintable(language));
        return 1;
    }
    Translations::setChosen(language);
    Translations::install(Translations::forWindow());
    FakeWhoisServer whois;
    whois.setDefaultReply(FakeWhoisReply::answer(registryAnswer));
    writeServerList(whois);
    FormSynopsisFakes fakes;
    MainWindow *window = openWindow(fakes);
    auto *form = child<LookupForm>(window, "widget");
    window->findChild<FactsCard *>()->setFolded(false);
    form->smartRequest(QStringLiteral("lighthouse.example"));
    if (!waitFor([&] { return !form->isRequestRunning() && !form->isRenderingAnswer(); }, 20000)) {
        std::fprintf(stderr, "the query did not end\n");
        return 1;
    }
    waitFor([] { return false; }, 300);
    const QFileInfo target(file);
    const bool saved = save(window, target.absolutePath(), target.fileName());
    window->close();
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus);
    QApplication app(argc, argv);
    // The same look on every machine the pictures are taken on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = QCoreApplication::arguments();
    // Before the harness's settings and store are cleared: a probe may still
    // be running beside this.
    if (args.value(1) == QLatin1String("screen") && args.size() == 3)
        return QGuiApplication::primaryScreen()->grabWindow(0).save(args.at(2), "PNG") ? 0 : 1;
    KestovaTest::prepareEnvironment("window_harness");
    AppSettings::setValue(AppSettings::ChkUpdDisable, 1);

    if (args.value(1) == QLatin1String("probe"))
        return probe(app);
    if (args.value(1) == QLatin1String("pictures") && args.size() == 3)
        return pictures(args.at(2));
    if (args.value(1) == QLatin1String("language") && args.size() == 4)
        return languagePicture(args.at(2), args.at(3));
    std::fprintf(stderr, "usage: %s probe | pictures DIR | language LANG FILE | screen FILE\n", argv[0]);
    return 64;
}
