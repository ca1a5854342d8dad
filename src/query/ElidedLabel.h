// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A one-line label of plain text that, when narrower than its text, shows
// what fits with an ellipsis at the end; text() stays the whole value.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override;
    // Whether the text shown is cut.
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
