// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/FactsCard.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

#include "common/AppSettings.h"
#include "facts/Availability.h"
#include "gui/ExpiryDistance.h"
#include "query/ElidedLabel.h"
#include "query/StatusBadge.h"

namespace {

const char copyProperty[] = "copyText";

// Two sheets, one over the other, in the palette's text colour: the theme's
// own icon where the desktop has one.
QIcon copyIcon(const QPalette &palette)
{
    const QIcon themed = QIcon::fromTheme(QStringLiteral("edit-copy"));
    if (!themed.isNull())
        return themed;
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::ButtonText), 2.5));
    painter.setBrush(palette.color(QPalette::Button));
    painter.drawRoundedRect(QRectF(4, 4, 16, 19), 3, 3);
    painter.drawRoundedRect(QRectF(12, 10, 16, 19), 3, 3);
    return QIcon(pixmap);
}

QString domainOf(const DomainFacts &d)
{
    return d.unicodeName.isEmpty() ? d.name : d.unicodeName;
}

} // namespace

FactsCard::FactsCard(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    auto *outer = new QVBoxLayout(this);
    // Every pixel given here is one the answer below loses.
    outer->setContentsMargins(4, 1, 4, 1);
    outer->setSpacing(0);

    auto *header = new QHBoxLayout;
    // The outer layout's spacing is none; the header's words need theirs.
    header->setSpacing(6);
    m_fold = new QToolButton(this);
    m_fold->setAutoRaise(true);
    m_fold->setCheckable(true);
    m_fold->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_fold->setFixedSize(18, 18);
    m_fold->setToolTip(tr("Show or hide the facts"));
    m_fold->setAccessibleName(m_fold->toolTip());
    m_badge = new StatusBadge(this);
    m_name = new QLabel(this);
    m_name->setTextFormat(Qt::PlainText);
    m_name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_name->font();
    bold.setBold(true);
    m_name->setFont(bold);
    m_notice = new QLabel(this);
    m_notice->setTextFormat(Qt::PlainText);
    // A long notice is cut, never widening the window.
    m_notice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    header->addWidget(m_fold);
    header->addWidget(m_badge);
    header->addWidget(m_name);
    header->addWidget(m_notice, 1);
    m_watch = new QToolButton(this);
    m_watch->setText(tr("Watch"));
    m_watch->setToolTip(tr("Add this domain to the watch list"));
    m_watch->setAutoRaise(true);
    connect(m_watch, &QToolButton::clicked, this, [this] {
        if (!m_domain.isEmpty())
            Q_EMIT watchRequested(m_domain);
    });
    header->addWidget(m_watch);
    outer->addLayout(header);

    m_form = new QWidget(this);
    m_grid = new QGridLayout(m_form);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(0);
    addRow(0, 0, QStringLiteral("registrar"), tr("Registrar"));
    addRow(1, 0, QStringLiteral("created"), tr("Created"));
    addRow(2, 0, QStringLiteral("updated"), tr("Updated"));
    addRow(0, 1, QStringLiteral("expires"), tr("Expires"));
    addRow(1, 1, QStringLiteral("nameservers"), tr("Name servers"));
    addRow(2, 1, QStringLiteral("abuse"), tr("Abuse contact"));
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(4, 1);
    m_grid->setColumnMinimumWidth(2, 12);
    outer->addWidget(m_form);

    connect(m_fold, &QToolButton::toggled, this, [this](bool folded) {
        m_fold->setArrowType(folded ? Qt::RightArrow : Qt::DownArrow);
        m_form->setVisible(!folded && m_hasValues);
        AppSettings::setValue(AppSettings::LayoutFactsFolded, folded ? 1 : 0);
    });
    const bool folded = AppSettings::intValue(AppSettings::LayoutFactsFolded) != 0;
    m_fold->setChecked(folded);
    m_fold->setArrowType(folded ? Qt::RightArrow : Qt::DownArrow);
    m_form->setVisible(!folded && m_hasValues);
    clearFacts();
}

void FactsCard::addRow(int row, int column, const QString &key, const QString &title)
{
    const int at = column * 3;
    auto *label = new QLabel(title + QLatin1Char(':'), m_form);
    auto *value = new ElidedLabel(m_form);
    value->setTextFormat(Qt::PlainText);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long value ends in an ellipsis at the column's edge; its tooltip and
    // its copy button give all of it. The button sits right after it.
    value->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *copy = new QToolButton(m_form);
    copy->setAutoRaise(true);
    copy->setIcon(copyIcon(palette()));
    copy->setIconSize(QSize(12, 12));
    copy->setFixedSize(18, 18);
    //: Tool tip of the copy button beside a fact; %1 the fact's title, e.g. Registrar.
    copy->setToolTip(tr("Copy %1").arg(title));
    // Six buttons look alike; a screen reader says which one.
    copy->setAccessibleName(copy->toolTip());
    connect(copy, &QToolButton::clicked, value, [value] {
        QApplication::clipboard()->setText(value->property(copyProperty).toString());
    });
    label->setBuddy(copy);
    auto *cell = new QHBoxLayout;
    cell->setSpacing(2);
    cell->addWidget(value);
    cell->addWidget(copy);
    cell->addStretch(1);
    m_grid->addWidget(label, row, at);
    m_grid->addLayout(cell, row, at + 1);
    m_values.insert(key, value);
    m_copies.insert(key, copy);
}

void FactsCard::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() != QEvent::PaletteChange && event->type() != QEvent::ApplicationPaletteChange)
        return;
    const QIcon icon = copyIcon(palette());
    for (QToolButton *copy : std::as_const(m_copies))
        copy->setIcon(icon);
}

QLabel *FactsCard::field(const QString &key) const
{
    if (key == QLatin1String("availability"))
        return m_badge;
    return m_values.value(key);
}

QToolButton *FactsCard::copyButton(const QString &key) const
{
    return m_copies.value(key);
}

bool FactsCard::isFolded() const
{
    return m_fold->isChecked();
}

void FactsCard::setFolded(bool folded)
{
    m_fold->setChecked(folded);
}

void FactsCard::setValue(const QString &key, const QString &shown, const QString &full)
{
    QLabel *value = m_values.value(key);
    if (!value)
        return;
    value->setText(shown);
    value->setToolTip(full.isEmpty() ? shown : full);
    value->setProperty(copyProperty, shown);
    m_copies.value(key)->setEnabled(!shown.isEmpty());
}

void FactsCard::clearFacts()
{
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        setValue(it.key(), QString());
        it.value()->setStyleSheet(QString());
    }
    m_badge->setAvailability(Availability::Unknown);
    m_name->clear();
    m_notice->clear();
    m_domain.clear();
    m_expiryHighlighted = false;
    hide();
}

void FactsCard::showFacts(const AnswerFacts &facts, const QDate &today)
{
    clearFacts();
    if (facts.kind != AnswerFacts::Kind::Domain)
        return;
    const DomainFacts &d = facts.domain;
    m_badge->setAvailability(d.availability);
    m_name->setText(domainOf(d));
    m_domain = d.name;
    m_watch->setEnabled(!m_domain.isEmpty());
    setValue(QStringLiteral("registrar"), d.registrar);
    setValue(QStringLiteral("created"), localDate(d.created), d.created);
    setValue(QStringLiteral("updated"), localDate(d.updated), d.updated);
    const QDate expiry = QDate::fromString(d.expires.left(10), Qt::ISODate);
    const QString distance = ExpiryDistance::text(today, expiry);
    setValue(QStringLiteral("expires"), localDate(d.expires), d.expires);
    if (!distance.isEmpty())
        field(QStringLiteral("expires"))->setText(localDate(d.expires) + QStringLiteral(" (") + distance + QLatin1Char(')'));
    setValue(QStringLiteral("nameservers"), d.nameServers.join(QStringLiteral(", ")));
    setValue(QStringLiteral("abuse"), QStringList{d.abuseEmail, d.abusePhone}.join(QLatin1Char(' ')).trimmed());
    // A fact the server withheld says so, rather than look unknown.
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        const QStringList keys = it.key() == QLatin1String("abuse")
            ? QStringList{QStringLiteral("abuse_email"), QStringLiteral("abuse_phone")}
            : QStringList{it.key()};
        const bool withheld = std::any_of(keys.cbegin(), keys.cend(),
                                          [&](const QString &key) { return d.redacted.contains(key); });
        if (it.value()->text().isEmpty() && withheld)
            setValue(it.key(), tr("withheld"));
    }

    // A notice that names the domain stands in for the name: said once.
    if (d.availability == Availability::Available)
        //: Notice on the facts card; %1 a domain name.
        m_notice->setText(tr("%1 is available: no one has registered this name.").arg(domainOf(d)));
    else if (d.availability == Availability::Reserved)
        //: Notice on the facts card; %1 a domain name.
        m_notice->setText(tr("%1 is reserved: the registry keeps it, blocks it or sells it apart.").arg(domainOf(d)));
    const bool noticeNamesIt = !m_notice->text().isEmpty();
    if (ExpiryDistance::isSoon(d.expires, today)) {
        const qint64 days = today.daysTo(expiry);
        if (days < 0)
            //: Notice on the facts card; %1 the expiry date in the locale's short format.
            m_notice->setText(tr("This registration expired on %1.").arg(localDate(d.expires)));
        else if (days == 0)
            m_notice->setText(tr("This registration expires today."));
        else if (days == 1)
            m_notice->setText(tr("This registration expires tomorrow."));
        else
            m_notice->setText(tr("This registration expires in %n days.", nullptr, int(days)));
        m_expiryHighlighted = true;
        field(QStringLiteral("expires"))->setStyleSheet(QStringLiteral("background-color: %1; color: black;")
                                                            .arg(ExpiryDistance::highlightColour().name()));
    }
    // Its RDAP service could not be reached over HTTPS: what it says may
    // have been read or changed on the way.
    if (facts.unencrypted) {
        const QString unencrypted = tr("The answer came unencrypted, over plain HTTP.");
        m_notice->setText(m_notice->text().isEmpty() ? unencrypted : m_notice->text() + QLatin1Char(' ') + unencrypted);
    }
    m_name->setVisible(!noticeNamesIt);
    m_notice->setToolTip(m_notice->text());
    // A name nobody holds has no registrar or dates: no empty rows.
    m_hasValues = std::any_of(m_values.cbegin(), m_values.cend(),
                              [](const QLabel *value) { return !value->text().isEmpty(); });
    m_form->setVisible(!isFolded() && m_hasValues);
    m_fold->setVisible(m_hasValues);
    show();
}

QString FactsCard::localDate(const QString &iso)
{
    // The registry's day, as the facts give it (UTC): not moved into the
    // local zone, where it might fall on another day.
    const QDate date = QDate::fromString(iso.left(10), Qt::ISODate);
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : iso;
}
