// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDate>
#include <QFrame>

#include "facts/AnswerFacts.h"

class QLabel;
class QLineEdit;
class QGridLayout;

// The facts of a domain above its answer: availability, registrar, the three
// dates, name servers and the abuse contact, each value selectable and with a
// button that copies it. An expiry within 30 days is highlighted, one already
// past says so; a free name is said to be available in words. Hidden when
// the answers hold no domain.
class FactsCard : public QFrame
{
    Q_OBJECT
public:
    static constexpr int soonDays = 30;

    explicit FactsCard(QWidget *parent = nullptr);

    // today: the day the expiry is measured from (UTC).
    void showFacts(const AnswerFacts &facts, const QDate &today);
    void clearFacts();

    // The value field of a row, for tests: "availability", "registrar",
    // "created", "updated", "expires", "nameservers", "abuse".
    QLineEdit *field(const QString &key) const;
    QLabel *notice() const { return m_notice; }
    bool expiryHighlighted() const { return m_expiryHighlighted; }

    // Whether an expiry date (ISO 8601, as the facts give it) is within
    // soonDays of today or already past; the colour that marks it.
    static bool expiresSoon(const QString &expires, const QDate &today);
    static QColor highlightColour();

private:
    void addRow(const QString &key, const QString &title);
    void setValue(const QString &key, const QString &value);

    QGridLayout *m_grid = nullptr;
    QLabel *m_notice = nullptr;
    bool m_expiryHighlighted = false;
};
