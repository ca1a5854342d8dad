// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDate>
#include <QFrame>
#include <QHash>

#include "facts/AnswerFacts.h"

class QGridLayout;
class QLabel;
class QToolButton;
class StatusBadge;

// The facts of a domain above its answer, read at a glance: a header with
// the availability as a coloured badge, the name and a notice, and a compact
// two-column form of the registrar, the dates (in the user's locale, the
// expiry with how far off it is), the name servers and the abuse contact.
// Values are selectable, each row has a small button that copies it. An
// expiry within 30 days is highlighted. The form folds away under its
// header, and the choice is remembered. A Watch button puts the domain on
// the watch list. Hidden when the answers hold no
// domain.
class FactsCard : public QFrame
{
    Q_OBJECT
public:
    explicit FactsCard(QWidget *parent = nullptr);

    // today: the day the expiry is measured from (UTC).
    void showFacts(const AnswerFacts &facts, const QDate &today);
    void clearFacts();

    // The value of a row, for tests: "availability" (the badge), "registrar",
    // "created", "updated", "expires", "nameservers", "abuse".
    QLabel *field(const QString &key) const;
    // The button that copies a row's value.
    QToolButton *copyButton(const QString &key) const;
    QLabel *notice() const { return m_notice; }
    // Adds the domain on display to the watch list (see watchRequested).
    QToolButton *watchButton() const { return m_watch; }
    StatusBadge *badge() const { return m_badge; }
    bool expiryHighlighted() const { return m_expiryHighlighted; }

    bool isFolded() const;
    void setFolded(bool folded);

    // A date of the facts as the user's locale writes it short; the value
    // unchanged when it is no date.
    static QString localDate(const QString &iso);

Q_SIGNALS:
    // The Watch button was pressed for this domain (its ASCII form).
    void watchRequested(const QString &domain);

protected:
    // The drawn copy icons follow a change of palette.
    void changeEvent(QEvent *event) override;

private:
    void addRow(int row, int column, const QString &key, const QString &title);
    void setValue(const QString &key, const QString &shown, const QString &full = QString());

    QToolButton *m_fold = nullptr;
    StatusBadge *m_badge = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_notice = nullptr;
    QToolButton *m_watch = nullptr;
    QString m_domain;
    QWidget *m_form = nullptr;
    bool m_hasValues = false; // some row holds a value
    QGridLayout *m_grid = nullptr;
    QHash<QString, QLabel *> m_values;
    QHash<QString, QToolButton *> m_copies;
    bool m_expiryHighlighted = false;
};
