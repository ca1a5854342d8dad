// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/FactsCard.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "facts/Availability.h"

namespace {

const char keyProperty[] = "factKey";

QString availabilityText(Availability availability)
{
    switch (availability) {
    case Availability::Registered: return FactsCard::tr("Registered");
    case Availability::Available: return FactsCard::tr("Available");
    case Availability::Reserved: return FactsCard::tr("Reserved or blocked by the registry");
    case Availability::Throttled: return FactsCard::tr("Unknown: the server refused to answer for now");
    case Availability::Unknown: break;
    }
    return FactsCard::tr("Unknown");
}

} // namespace

FactsCard::FactsCard(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    auto *outer = new QVBoxLayout(this);
    m_notice = new QLabel(this);
    m_notice->setWordWrap(true);
    m_notice->setTextFormat(Qt::PlainText);
    outer->addWidget(m_notice);
    m_grid = new QGridLayout;
    outer->addLayout(m_grid);
    addRow(QStringLiteral("availability"), tr("Availability"));
    addRow(QStringLiteral("registrar"), tr("Registrar"));
    addRow(QStringLiteral("created"), tr("Created"));
    addRow(QStringLiteral("updated"), tr("Updated"));
    addRow(QStringLiteral("expires"), tr("Expires"));
    addRow(QStringLiteral("nameservers"), tr("Name servers"));
    addRow(QStringLiteral("abuse"), tr("Abuse contact"));
    clearFacts();
}

void FactsCard::addRow(const QString &key, const QString &title)
{
    const int row = m_grid->rowCount();
    auto *label = new QLabel(title, this);
    auto *value = new QLineEdit(this);
    value->setReadOnly(true);
    value->setProperty(keyProperty, key);
    auto *copy = new QToolButton(this);
    copy->setText(tr("Copy"));
    copy->setToolTip(tr("Copy %1").arg(title));
    // Seven buttons say "Copy"; a screen reader says which one.
    copy->setAccessibleName(copy->toolTip());
    connect(copy, &QToolButton::clicked, value, [value] {
        QApplication::clipboard()->setText(value->text());
    });
    label->setBuddy(value);
    m_grid->addWidget(label, row, 0);
    m_grid->addWidget(value, row, 1);
    m_grid->addWidget(copy, row, 2);
}

QLineEdit *FactsCard::field(const QString &key) const
{
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        if (edit->property(keyProperty).toString() == key)
            return edit;
    return nullptr;
}

void FactsCard::setValue(const QString &key, const QString &value)
{
    if (QLineEdit *edit = field(key)) {
        edit->setText(value);
        edit->setCursorPosition(0);
    }
}

void FactsCard::clearFacts()
{
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        edit->clear();
        edit->setStyleSheet(QString());
    }
    m_notice->clear();
    m_expiryHighlighted = false;
    hide();
}

void FactsCard::showFacts(const AnswerFacts &facts, const QDate &today)
{
    clearFacts();
    if (facts.kind != AnswerFacts::Kind::Domain)
        return;
    const DomainFacts &d = facts.domain;
    setValue(QStringLiteral("availability"), availabilityText(d.availability));
    setValue(QStringLiteral("registrar"), d.registrar);
    setValue(QStringLiteral("created"), d.created);
    setValue(QStringLiteral("updated"), d.updated);
    setValue(QStringLiteral("expires"), d.expires);
    setValue(QStringLiteral("nameservers"), d.nameServers.join(QStringLiteral(", ")));
    const QString abuse = QStringList{d.abuseEmail, d.abusePhone}.join(QLatin1Char(' ')).trimmed();
    const bool abuseWithheld = d.redacted.contains(QLatin1String("abuse_email"))
        || d.redacted.contains(QLatin1String("abuse_phone"));
    setValue(QStringLiteral("abuse"), abuse.isEmpty() && abuseWithheld ? tr("withheld") : abuse);

    if (d.availability == Availability::Available) {
        m_notice->setText(tr("%1 is available: no one has registered this name.").arg(d.unicodeName.isEmpty()
                                                                                       ? d.name
                                                                                       : d.unicodeName));
    }
    const QDate expiry = QDate::fromString(d.expires.left(10), Qt::ISODate);
    if (expiresSoon(d.expires, today)) {
        const qint64 days = today.daysTo(expiry);
        if (days < 0)
            m_notice->setText(tr("This registration expired on %1.").arg(d.expires.left(10)));
        else
            m_notice->setText(tr("This registration expires in %n day(s).", nullptr, int(days)));
        m_expiryHighlighted = true;
        field(QStringLiteral("expires"))->setStyleSheet(QStringLiteral("background-color: %1; color: black;")
                                                            .arg(highlightColour().name()));
    }
    show();
}

bool FactsCard::expiresSoon(const QString &expires, const QDate &today)
{
    const QDate expiry = QDate::fromString(expires.left(10), Qt::ISODate);
    return expiry.isValid() && today.isValid() && today.daysTo(expiry) <= soonDays;
}

QColor FactsCard::highlightColour()
{
    return QColor(0xff, 0xe0, 0x8a);
}
