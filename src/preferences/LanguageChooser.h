// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QComboBox;

// The window's language on the Appearance page: "System default" or one of
// the shipped languages, each named in its own language. Catalogues are
// installed once, at start, so the choice takes effect at the next start;
// the note under the chooser says so.
class LanguageChooser : public QWidget
{
    Q_OBJECT
public:
    explicit LanguageChooser(QWidget *parent = nullptr);

    // The chosen language's catalogue name; empty for the system's.
    QString language() const;
    // Stores the choice (on the dialog's OK).
    void save() const;

private:
    QComboBox *m_chooser = nullptr;
};
