// SPDX-License-Identifier: GPL-3.0-or-later
// The facts card above the answer: the badge of each state, readable on a
// light and a dark palette; dates in the user's locale with the expiry's
// distance; what it says of a free, reserved or expiring name; that its
// values copy; and that it folds away and remembers so.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QToolButton>

#include "ContrastRatio.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "gui/ExpiryDistance.h"
#include "query/ElidedLabel.h"
#include "query/FactsCard.h"
#include "query/StatusBadge.h"

namespace {

// Every field but the availability and the expiry is filled with the same values whatever the
// state, so a test that needs an empty row has to clear that field itself or build its facts by
// hand. An empty expires stands for a date that is not known.
AnswerFacts domain(Availability availability, const QString &expires)
{
    AnswerFacts facts;
    facts.kind = AnswerFacts::Kind::Domain;
    facts.domain.name = QStringLiteral("example.test");
    facts.domain.availability = availability;
    facts.domain.registrar = QStringLiteral("Example Registrar");
    facts.domain.created = QStringLiteral("2001-02-03T04:05:06Z");
    facts.domain.expires = expires;
    facts.domain.nameServers = {QStringLiteral("ns1.example.net"), QStringLiteral("ns2.example.net")};
    facts.domain.abuseEmail = QStringLiteral("abuse@registrar.example");
    return facts;
}

// The expected distances are worked out from this fixed day, so the results do not change with the
// clock. Moving it means working out the rows of both date tables again.
const QDate today(2026, 6, 1);


// Sets the two roles for all colour groups and leaves the other roles at their defaults, so a
// badge colour is tested against a known window and text colour.
QPalette paletteOf(const QColor &window, const QColor &text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

} // namespace

class TestFactsCard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first card is made. The locale decides how dates are written, here day
    // first as in 13/02/2029, and the stored fold state is reset because a new card takes it up:
    // foldIsRemembered() expects its first card to be open.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        AppSettings::setValue(AppSettings::LayoutFactsFolded, 0);
    }

    void expiry_data()
    {
        QTest::addColumn<QString>("expires");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<QString>("notice");
        // From 1 June 2026 two years lead to 1 June 2028 and eight months to 1 February 2029; the
        // 12 days left over are dropped.
        QTest::newRow("far off") << "2029-02-13T04:00:00Z" << "13/02/2029 (in 2 years 8 months)" << false << QString();
        // The row and the notice count differently: 1 June to 1 July is one calendar month in the
        // row, but 30 days in the notice. A date this near is highlighted as well.
        QTest::newRow("in 30 days") << "2026-07-01" << "01/07/2026 (in 1 month)" << true
                                    << "This registration expires in 30 days.";
        // The day is the one written in the value. East of UTC that moment may already be 2 June,
        // yet the card must still show 1 June.
        QTest::newRow("today") << "2026-06-01T23:00:00Z" << "01/06/2026 (expires today)" << true
                               << "This registration expires today.";
        // Three days lie between 29 May and 1 June. For a past date the notice names the day and
        // leaves the distance to the row.
        QTest::newRow("past") << "2026-05-29T12:00:00Z" << "29/05/2026 (expired 3 days ago)" << true
                              << "This registration expired on 29/05/2026.";
        // Without an expiry there is no text, no highlight and no notice, and no distance is made
        // up.
        QTest::newRow("unknown") << QString() << QString() << false << QString();
    }

    void expiry()
    {
        QFETCH(QString, expires);
        QFETCH(QString, shown);
        QFETCH(bool, highlighted);
        QFETCH(QString, notice);
        FactsCard card;
        // A registered name with an encrypted answer brings no notice of its own, so any text in
        // the notice comes from the expiry.
        card.showFacts(domain(Availability::Registered, expires), today);
        QVERIFY(!card.isHidden());
        QCOMPARE(card.expiryHighlighted(), highlighted);
        QCOMPARE(card.notice()->text(), notice);
        QCOMPARE(card.field("expires")->text(), shown);
        // The tooltip keeps the value exactly as it was given, time and zone included, while the
        // row shows only the day.
        QCOMPARE(card.field("expires")->toolTip(), expires);
        QCOMPARE(card.field("created")->text(), QStringLiteral("03/02/2001"));
        QCOMPARE(card.field("nameservers")->text(), QStringLiteral("ns1.example.net, ns2.example.net"));
    }

    void distance_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("expiry");
        QTest::addColumn<QString>("text");
        QTest::newRow("tomorrow") << today << QDate(2026, 6, 2) << "in 1 day";
        QTest::newRow("days") << today << QDate(2026, 6, 13) << "in 12 days";
        // Days are still told next to a single month: one month leads to 1 July, and 12 days more
        // to 13 July.
        QTest::newRow("a month and days") << today << QDate(2026, 7, 13) << "in 1 month 12 days";
        // Five months lead to 1 November; the 19 days after it are left out.
        QTest::newRow("months, days dropped") << today << QDate(2026, 11, 20) << "in 5 months";
        QTest::newRow("one year") << today << QDate(2027, 6, 1) << "in 1 year";
        // Two years lead to 16 December 2028 and seven months to 16 July 2029. The eighth month
        // would end on 16 August, three days after the expiry, so it does not count.
        QTest::newRow("short of a whole month") << QDate(2026, 12, 16) << QDate(2029, 8, 13) << "in 2 years 7 months";
        // 2025 has no 29 February, so the year is complete on the 28th, and the text must not fall
        // back to 11 months.
        QTest::newRow("a leap day a year on") << QDate(2024, 2, 29) << QDate(2025, 2, 28) << "in 1 year";
        // For a past date the count runs from the expiry to today: one year to 20 March 2026, two
        // months to 20 May, and 12 days dropped.
        QTest::newRow("expired") << today << QDate(2025, 3, 20) << "expired 1 year 2 months ago";
        QTest::newRow("yesterday") << today << QDate(2026, 5, 31) << "expired 1 day ago";
        // An invalid date gives an empty text, which the card can show as it is.
        QTest::newRow("no date") << today << QDate() << QString();
    }

    void distance()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, expiry);
        QFETCH(QString, text);
        // Called without a card, so a failure here lies in the calendar arithmetic and not in how
        // the row is put together. The day counted from comes first, the expiry second.
        QCOMPARE(ExpiryDistance::text(from, expiry), text);
    }

    void badge_data()
    {
        QTest::addColumn<int>("availability");
        QTest::addColumn<QString>("text");
        // The states travel as int, which a test table can hold without registering the enum;
        // badge() casts them back.
        QTest::newRow("registered") << int(Availability::Registered) << "Registered";
        QTest::newRow("available") << int(Availability::Available) << "Available";
        QTest::newRow("reserved") << int(Availability::Reserved) << "Reserved";
        QTest::newRow("unknown") << int(Availability::Unknown) << "Unknown";
    }

    // Text and background contrast as WCAG asks of body text on both kinds
    // of palette, and the states are told apart by colour too.
    void badge()
    {
        QFETCH(int, availability);
        QFETCH(QString, text);
        const auto state = Availability(availability);
        FactsCard card;
        card.showFacts(domain(state, QString()), today);
        QCOMPARE(card.field("availability")->text(), text);
        // The state is also given in words for screen readers, so it does not hang on colour
        // alone.
        QCOMPARE(card.badge()->accessibleName(), QStringLiteral("Status: ") + text);
        for (const QPalette &palette : {paletteOf(QColor(239, 239, 239), Qt::black),
                                        paletteOf(QColor(45, 45, 48), QColor(230, 230, 230))}) {
            // The colours are asked for by state and palette, without a widget, so both palettes
            // can be tried whatever theme the tests run under.
            const auto [background, foreground] = StatusBadge::colours(state, palette);
            // 4.5 to 1 is the least that WCAG level AA allows for body text. A failure prints both
            // colours.
            QVERIFY2(contrastRatio(background, foreground) >= 4.5, qPrintable(background.name() + foreground.name()));
            // Registered is the colour the other states are compared with; compared with itself it
            // would fail.
            if (state != Availability::Registered)
                QVERIFY(background != StatusBadge::colours(Availability::Registered, palette).first);
        }
    }

    void noticeSaysWhatTheNameIs_data()
    {
        QTest::addColumn<int>("availability");
        QTest::addColumn<bool>("unencrypted");
        QTest::addColumn<QString>("notice");
        QTest::newRow("available") << int(Availability::Available) << false
                                   << "example.test is available: no one has registered this name.";
        QTest::newRow("reserved") << int(Availability::Reserved) << false
                                  << "example.test is reserved: the registry keeps it, blocks it or sells it apart.";
        // A registered name is the ordinary case and needs no sentence.
        QTest::newRow("registered") << int(Availability::Registered) << false << QString();
        QTest::newRow("registered, over plain HTTP") << int(Availability::Registered) << true
                                                     << "The answer came unencrypted, over plain HTTP.";
        // Both reasons apply here: the sentence on the name comes first, then the one on the
        // connection, parted by a space.
        QTest::newRow("available, over plain HTTP")
            << int(Availability::Available) << true
            << "example.test is available: no one has registered this name. The answer came unencrypted, over plain "
               "HTTP.";
    }

    void noticeSaysWhatTheNameIs()
    {
        QFETCH(int, availability);
        QFETCH(bool, unencrypted);
        QFETCH(QString, notice);
        FactsCard card;
        AnswerFacts facts = domain(Availability(availability), QString());
        facts.unencrypted = unencrypted;
        card.showFacts(facts, today);
        QCOMPARE(card.notice()->text(), notice);
        // The name shows once: in the notice where it names it, else on its own.
        int shown = card.notice()->text().count(QStringLiteral("example.test"));
        // For an available name the notice counts one, and a label of its own would make two. For
        // a registered name the notice counts none, so exactly one label must show it.
        for (const QLabel *label : card.findChildren<QLabel *>()) {
            // The card is never shown here, so isVisible() would be false for every label;
            // isVisibleTo() tells whether a label would appear if the card did.
            if (label != card.notice() && label->isVisibleTo(&card) && label->text() == QLatin1String("example.test"))
                ++shown;
        }
        QCOMPARE(shown, 1);
    }

    // Wide, each copy button stays beside its value; narrow, a long value
    // ends in an ellipsis and keeps its whole text for the tooltip and copy.
    void copyButtonsStayBesideTheirValues()
    {
        FactsCard card;
        AnswerFacts facts = domain(Availability::Registered, QString());
        facts.domain.registrar = QStringLiteral("A Registrar With A Rather Long Name Indeed, Incorporated");
        card.showFacts(facts, today);
        card.resize(1900, card.sizeHint().height());
        card.show();
        // Positions are only meaningful once the window is up and its layout has run.
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        for (const char *key : {"registrar", "created", "nameservers", "abuse"}) {
            QLabel *value = card.field(key);
            QToolButton *copy = card.copyButton(key);
            // Both edges are mapped to the card, as value and button may have different parents. A
            // negative gap would mean that the button overlaps the value.
            const int gap = copy->mapTo(&card, QPoint()).x() - value->mapTo(&card, QPoint(value->width(), 0)).x();
            QVERIFY2(gap >= 0 && gap <= 12, qPrintable(QStringLiteral("%1: %2 px").arg(key).arg(gap)));
        }
        card.resize(500, card.sizeHint().height());
        // If the long registrar forced a larger minimum width, the window would stay wider than
        // 500 and this would time out.
        QTRY_VERIFY(card.width() <= 500);
        // Lets pending layout events run, so that the label has its new width before its elision
        // is read.
        QCoreApplication::processEvents();
        // field() hands out a plain QLabel; the cast gives null for any other kind of label, which
        // is checked before use.
        auto *registrar = qobject_cast<ElidedLabel *>(card.field("registrar"));
        QVERIFY(registrar && registrar->isElided());
        QCOMPARE(registrar->text(), facts.domain.registrar);
        QVERIFY(card.copyButton("registrar")->mapTo(&card, QPoint()).x() + card.copyButton("registrar")->width()
                <= card.width());
    }

    // A name nobody holds shows no empty rows, and no copy buttons for them.
    void availableNameHasNoEmptyRows()
    {
        FactsCard card;
        // Built by hand, since domain() would fill the registrar, the dates and the name servers.
        AnswerFacts facts;
        facts.kind = AnswerFacts::Kind::Domain;
        facts.domain.name = QStringLiteral("free.test");
        facts.domain.availability = Availability::Available;
        card.showFacts(facts, today);
        QVERIFY(card.badge()->isVisibleTo(&card));
        QVERIFY(!card.copyButton("registrar")->isVisibleTo(&card));
        QVERIFY(!card.field("expires")->isVisibleTo(&card));
        // The same card is used again: rows hidden for one answer must come back for the next.
        card.showFacts(domain(Availability::Registered, QString()), today);
        QVERIFY(card.copyButton("registrar")->isVisibleTo(&card));
    }

    // Each row copies the value it shows; an empty row has nothing to copy.
    void valuesCopy()
    {
        FactsCard card;
        AnswerFacts facts = domain(Availability::Registered, QString());
        facts.domain.abuseEmail.clear();
        card.showFacts(facts, today);
        QLabel *registrar = card.field("registrar");
        QVERIFY(registrar->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(card.copyButton("registrar")->accessibleName(), QStringLiteral("Copy Registrar"));
        card.copyButton("registrar")->click();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Example Registrar"));
        // The copy is the date as shown, not the 2001-02-03T04:05:06Z it was made from.
        card.copyButton("created")->click();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("03/02/2001"));
        QVERIFY(!card.copyButton("abuse")->isEnabled());
    }

    // What the server withheld reads "withheld", in every row that holds it.
    void withheldFactsSaySo()
    {
        FactsCard card;
        AnswerFacts facts = domain(Availability::Registered, QString());
        facts.domain.registrar.clear();
        facts.domain.abuseEmail.clear();
        // These are the names of the facts, not the keys of the rows: "abuse_email" here belongs
        // to the row "abuse".
        facts.domain.redacted = {QStringLiteral("registrar"), QStringLiteral("abuse_email"),
                                 QStringLiteral("registrant_org")};
        card.showFacts(facts, today);
        QCOMPARE(card.field("registrar")->text(), QStringLiteral("withheld"));
        QCOMPARE(card.field("abuse")->text(), QStringLiteral("withheld"));
        QCOMPARE(card.field("created")->text(), QStringLiteral("03/02/2001"));
        // The expiry is empty too but not listed as redacted, so its row stays empty: a missing
        // value alone does not read "withheld".
        QCOMPARE(card.field("expires")->text(), QString());
    }

    void foldIsRemembered()
    {
        {
            // The inner block destroys this card before the next one is made, so the fold can only
            // pass between them through the stored setting.
            FactsCard card;
            card.showFacts(domain(Availability::Registered, QString()), today);
            QVERIFY(!card.isFolded());
            // Folding hides the widget that holds the rows and not each label, hence the look at
            // the parent.
            QVERIFY(!card.field("registrar")->isHidden() && card.field("registrar")->parentWidget()->isVisibleTo(&card));
            card.setFolded(true);
            QVERIFY(!card.field("registrar")->parentWidget()->isVisibleTo(&card));
            QVERIFY(card.badge()->isVisibleTo(&card));
        }
        FactsCard next;
        QVERIFY(next.isFolded());
        // Opening is remembered as well, which also leaves the setting open for whatever runs
        // later.
        next.setFolded(false);
        QVERIFY(!FactsCard().isFolded());
    }

    void noDomainHidesTheCard()
    {
        FactsCard card;
        // Filled first, so that the check at the end proves the old registrar is cleared and not
        // merely hidden with the card.
        card.showFacts(domain(Availability::Registered, QString()), today);
        AnswerFacts network;
        network.kind = AnswerFacts::Kind::Network;
        card.showFacts(network, today);
        QVERIFY(card.isHidden());
        QCOMPARE(card.field("registrar")->text(), QString());
    }
};

KESTOVA_GUI_TEST_MAIN(TestFactsCard)
#include "tst_factscard.moc"
