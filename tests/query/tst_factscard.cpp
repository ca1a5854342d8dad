// SPDX-License-Identifier: GPL-3.0-or-later
// The facts card above the answer: what it says of a free name, of an expiry
// soon or past, and that its values copy.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "TestMain.h"
#include "query/FactsCard.h"

namespace {

AnswerFacts domain(Availability availability, const QString &expires)
{
    AnswerFacts facts;
    facts.kind = AnswerFacts::Kind::Domain;
    facts.domain.name = QStringLiteral("example.test");
    facts.domain.availability = availability;
    facts.domain.registrar = QStringLiteral("Example Registrar");
    facts.domain.expires = expires;
    facts.domain.nameServers = {QStringLiteral("ns1.example.net"), QStringLiteral("ns2.example.net")};
    facts.domain.abuseEmail = QStringLiteral("abuse@registrar.example");
    return facts;
}

const QDate today(2026, 6, 1);

} // namespace

class TestFactsCard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void expiry_data()
    {
        QTest::addColumn<QString>("expires");
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<QString>("notice");
        QTest::newRow("far off") << "2027-06-01T00:00:00Z" << false << QString();
        QTest::newRow("in 30 days") << "2026-07-01" << true << "This registration expires in 30 day(s).";
        QTest::newRow("today") << "2026-06-01T23:00:00Z" << true << "This registration expires in 0 day(s).";
        QTest::newRow("past") << "2026-05-31T12:00:00Z" << true << "This registration expired on 2026-05-31.";
        QTest::newRow("unknown") << QString() << false << QString();
    }

    void expiry()
    {
        QFETCH(QString, expires);
        QFETCH(bool, highlighted);
        QFETCH(QString, notice);
        FactsCard card;
        card.showFacts(domain(Availability::Registered, expires), today);
        QVERIFY(!card.isHidden());
        QCOMPARE(card.expiryHighlighted(), highlighted);
        QCOMPARE(card.notice()->text(), notice);
        QCOMPARE(card.field("expires")->text(), expires);
        QCOMPARE(card.field("nameservers")->text(), QStringLiteral("ns1.example.net, ns2.example.net"));
    }

    void freeNameIsSaidAvailable()
    {
        FactsCard card;
        card.showFacts(domain(Availability::Available, QString()), today);
        QCOMPARE(card.field("availability")->text(), QStringLiteral("Available"));
        QCOMPARE(card.notice()->text(), QStringLiteral("example.test is available: no one has registered this name."));
    }

    void valuesCopy()
    {
        FactsCard card;
        card.showFacts(domain(Availability::Registered, QString()), today);
        QLineEdit *registrar = card.field("registrar");
        QVERIFY(registrar->isReadOnly());
        QToolButton *copy = nullptr;
        for (QToolButton *b : card.findChildren<QToolButton *>())
            if (b->toolTip() == QStringLiteral("Copy Registrar"))
                copy = b;
        QVERIFY(copy);
        copy->click();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Example Registrar"));
    }

    void noDomainHidesTheCard()
    {
        FactsCard card;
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
