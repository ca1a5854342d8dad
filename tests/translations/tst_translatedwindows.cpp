// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in each shipped language, loaded as the program loads it (the
// preferences' choice through Translations), at their default sizes on the
// offscreen platform: the main window after a lookup with its facts card
// open, every page of the preferences and the watch list. No visible text is
// left in English, and none is cut: every label, button, group title, tab
// and menu title gets the width its text needs.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QStyle>
#include <QThread>
#include <QToolButton>

#include "FakeWhoisServer.h"
#include "FormSynopsisFakes.h"
#include "ServerListBuilder.h"
#include "TestMain.h"
#include "app/MainWindow.h"
#include "common/AppSettings.h"
#include "common/Translations.h"
#include "config/ServerListLocation.h"
#include "preferences/PreferencesDialog.h"
#include "query/FactsCard.h"
#include "query/LookupForm.h"
#include "watchwindow/WatchWindow.h"

namespace {

// Words that are the same in English and in the language: names, acronyms
// and loanwords a translator rightly keeps.
const QStringList sameEverywhere{"Kestova Pro", "WHOIS", "WhoIs", "RDAP", "OK", "DNS", "DNSSEC", "IP", "AS",
                                 "TLD", "URL", "CSV", "JSON", "IANA", "IDN", "ICANN", "HTTP", "HTTPS", "Proxy"};
const QHash<QString, QStringList> sameIn{
    {"de", {"Name", "Status", "Server", "Registrar", "Export", "Start", "Domain", "Details", "Filter", "Host", "Port"}},
    {"fr", {"Question", "Date", "Options", "Description", "Statut", "Registrar", "minutes"}},
    {"es", {"General", "Error", "Total", "Host"}},
    {"pt_BR", {"Status", "Total", "Host"}},
    {"ru", {}},
    {"zh_CN", {}},
};

// Widgets whose text is data (a date, a server, a font's family), the same
// in every language.
const QStringList dataWidgets{"labelDateTime", "chunkHeaderFont", "chunkContentFont", "infMsgFont", "wrnMsgFont",
                              "errMsgFont"};

// What the registry's fake answers: its names and values show as they are.
const QByteArray registryAnswer =
    "Domain Name: LIGHTHOUSE.EXAMPLE\r\nRegistrar: Example Registrar, Inc.\r\n"
    "Creation Date: 2004-08-14T07:01:34Z\r\nRegistry Expiry Date: 2029-08-13T04:00:00Z\r\n"
    "Domain Status: clientTransferProhibited https://icann.org/epp#clientTransferProhibited\r\n"
    "Name Server: NS1.LIGHTHOUSE.EXAMPLE\r\nName Server: NS2.LIGHTHOUSE.EXAMPLE\r\nDNSSEC: unsigned\r\n"
    "Registrant Name: REDACTED FOR PRIVACY\r\n";

// A text made of the answer's values, or a date: data, not words to translate.
bool isData(const QString &text)
{
    const QString answer = QString::fromLatin1(registryAnswer);
    const QStringList parts = text.split(QStringLiteral(", "));
    const bool fromAnswer = std::all_of(parts.cbegin(), parts.cend(), [&answer](const QString &part) {
        return answer.contains(part, Qt::CaseInsensitive);
    });
    // A number with its unit ("0.0 s").
    static const QRegularExpression measure(QStringLiteral("^[\\d.,]+\\s?\\w{0,2}$"));
    const QLocale locale;
    return fromAnswer || measure.match(text).hasMatch() || locale.toDate(text, QLocale::ShortFormat).isValid()
        || locale.toDate(text, QLocale::LongFormat).isValid();
}

// The window's title while it shows a lookup: the query and the product's name.
const QRegularExpression queryTitle(QStringLiteral("^\\S+ \u2014 Kestova Pro$"));

QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&')).trimmed();
}

QString plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return withoutMnemonic(text);
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText().trimmed();
}

QString where(const QWidget *widget)
{
    return QStringLiteral("%1 %2 in %3")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
             widget->window()->objectName().isEmpty() ? QString::fromLatin1(widget->window()->metaObject()->className())
                                                      : widget->window()->objectName());
}

// What one look at the windows found.
struct Seen
{
    QList<std::pair<QString, QString>> texts; // where, text
    QStringList cut;

    void text(const QWidget *widget, const QString &shown)
    {
        if (!widget->objectName().isEmpty() && dataWidgets.contains(widget->objectName()))
            return;
        for (const QString &line : plain(shown).split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                texts.append({where(widget), line.trimmed()});
        }
    }
    void cutIf(bool cutOff, const QWidget *widget, const QString &shown, int needed)
    {
        if (cutOff)
            cut << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                       .arg(where(widget), plain(shown), QString::number(needed), QString::number(widget->width()));
    }

    void menu(const QWidget *owner, const QList<QAction *> &actions)
    {
        for (QAction *action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            text(owner, action->text());
            if (action->menu())
                menu(owner, action->menu()->actions());
        }
    }

    void look(QWidget *top)
    {
        text(top, top->windowTitle());
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!widget->isVisibleTo(top) || widget->isWindow())
                continue;
            if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty()) {
                text(label, label->text());
                // An elided label shortens its text on purpose.
                if (label->inherits("ElidedLabel"))
                    continue;
                if (label->wordWrap()) {
                    const int needed = label->heightForWidth(label->width());
                    if (needed > label->height())
                        cut << QStringLiteral("%1: \"%2\" needs %3 px of height, has %4")
                                   .arg(where(label), plain(label->text()), QString::number(needed),
                                        QString::number(label->height()));
                } else {
                    cutIf(label->sizeHint().width() > label->width(), label, label->text(), label->sizeHint().width());
                }
            } else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !button->text().isEmpty()) {
                // Tool buttons that show only their picture keep the text as a tip.
                auto *tool = qobject_cast<QToolButton *>(button);
                if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
                    continue;
                text(button, button->text());
                cutIf(button->sizeHint().width() > button->width(), button, button->text(), button->sizeHint().width());
            } else if (auto *group = qobject_cast<QGroupBox *>(widget); group && !group->title().isEmpty()) {
                text(group, group->title());
                cutIf(group->minimumSizeHint().width() > group->width(), group, group->title(),
                      group->minimumSizeHint().width());
            } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    if (!tabs->isTabVisible(i))
                        continue;
                    text(tabs, tabs->tabText(i));
                    // The text and the style's room beside it; a tab beyond the
                    // bar's end is behind its scroll buttons.
                    const QRect rect = tabs->tabRect(i);
                    const int needed = tabs->fontMetrics().horizontalAdvance(withoutMnemonic(tabs->tabText(i)))
                        + tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
                    cutIf(rect.width() < needed || rect.right() >= tabs->width(), tabs, tabs->tabText(i), needed);
                }
            } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
                menu(bar, bar->actions());
                cutIf(bar->sizeHint().width() > bar->width(), bar, QStringLiteral("menus"), bar->sizeHint().width());
            } else if (auto *header = qobject_cast<QHeaderView *>(widget); header && header->model()) {
                const int sections = header->orientation() == Qt::Horizontal ? header->model()->columnCount()
                                                                             : 0;
                for (int i = 0; i < sections; ++i) {
                    if (!header->isSectionHidden(i))
                        text(header, header->model()->headerData(i, Qt::Horizontal).toString());
                }
            } else if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && !edit->placeholderText().isEmpty()) {
                text(edit, edit->placeholderText());
            }
        }
    }
};

void settle()
{
    QTest::qWait(100);
}

} // namespace

class TestTranslatedWindows : public QObject
{
    Q_OBJECT

    // Opens the three windows as a user finds them, and looks at them.
    Seen lookAtWindows()
    {
        Seen seen;
        FormSynopsisFakes fakes;
        auto window = std::make_unique<MainWindow>(0, nullptr, Qt::WindowFlags{});
        fakes.apply(*window);
        window->show();
        auto *form = window->findChild<LookupForm *>();
        form->smartRequest(QStringLiteral("lighthouse.example"));
        if (!QTest::qWaitFor([&] { return !form->isRequestRunning() && !form->isRenderingAnswer(); }, 20000))
            seen.cut << QStringLiteral("the lookup did not end");
        window->findChild<FactsCard *>()->setFolded(false);
        settle();
        seen.look(window.get());

        PreferencesDialog preferences(window.get());
        preferences.setModal(false);
        preferences.show();
        auto *pages = preferences.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            settle();
            seen.look(&preferences);
        }
        preferences.close();

        WatchWindow watch;
        watch.show();
        settle();
        seen.look(&watch);
        watch.close();
        window->close();
        return seen;
    }

    FakeWhoisServer m_whois;
    QSet<QString> m_english;

private Q_SLOTS:
    void initTestCase()
    {
        // The first window checks for a new version: never beyond this machine.
        AppSettings::setValue(AppSettings::ChkUpdDisable, 1);
        m_whois.setDefaultReply(FakeWhoisReply::answer(registryAnswer));
        ServerListBuilder list;
        list.exact(QStringLiteral("localhost"), m_whois.port()).domains({QStringLiteral("\\.example")});
        QVERIFY(list.writeTo(ServerListLocation::userListPath()));

        // What the windows show with no catalogue: the English source, and
        // the data that is the same in every language.
        Translations::setChosen(QString());
        QVERIFY(Translations::install(QString()));
        const Seen english = lookAtWindows();
        for (const auto &[place, text] : english.texts)
            m_english.insert(text);
        QVERIFY(m_english.size() > 50);
    }

    void cleanup()
    {
        Translations::setChosen(QString());
        Translations::install(QString());
    }

    void windows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString(); // the source language: nothing cut
        for (const QString &language : Translations::shipped())
            QTest::newRow(qPrintable(language)) << language;
    }
    void windows()
    {
        QFETCH(QString, language);
        Translations::setChosen(language);
        QCOMPARE(Translations::forWindow(), language);
        Translations::install(Translations::forWindow());
        const Seen seen = lookAtWindows();

        QStringList english;
        if (!language.isEmpty()) {
            const QStringList allowed = sameEverywhere + sameIn.value(language);
            // A label's colon and an accelerator's mark do not make a word English.
            const auto bare = [](QString text) {
                text.remove(QLatin1Char('&'));
                return text.endsWith(QLatin1Char(':')) ? text.chopped(1).trimmed() : text;
            };
            static const QRegularExpression letter(QStringLiteral("\\p{L}"));
            for (const auto &[place, text] : seen.texts) {
                if (m_english.contains(text) && text.contains(letter) && !allowed.contains(bare(text)) && !isData(text)
                    && !queryTitle.match(text).hasMatch())
                    english << QStringLiteral("%1: \"%2\"").arg(place, text);
            }
            english.removeDuplicates();
        }
        QStringList cut = seen.cut;
        cut.removeDuplicates();
        const auto listed = [](const QStringList &lines) {
            return lines.mid(0, 25).join(QStringLiteral("\n    "))
                + (lines.size() > 25 ? QStringLiteral("\n    ... and %1 more").arg(lines.size() - 25) : QString());
        };
        QVERIFY2(english.isEmpty() && cut.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts in English:\n    %2\n%3 cut:\n    %4")
                                .arg(QString::number(english.size()), listed(english), QString::number(cut.size()),
                                     listed(cut))));
    }
};

KESTOVA_GUI_TEST_MAIN(TestTranslatedWindows)
#include "tst_translatedwindows.moc"
