// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferences/LanguageChooser.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/Translations.h"

LanguageChooser::LanguageChooser(QWidget *parent)
    : QWidget(parent)
    , m_chooser(new QComboBox(this))
{
    m_chooser->setObjectName(QStringLiteral("languageComboBox"));
    //: The first choice of the Language chooser in Preferences > Appearance:
    //: the language the desktop is set to.
    m_chooser->addItem(tr("System default"), QString());
    for (const QString &language : Translations::shipped())
        m_chooser->addItem(Translations::nativeName(language), language);
    m_chooser->setAccessibleName(tr("Language"));
    m_chooser->setCurrentIndex(std::max(0, m_chooser->findData(Translations::chosen())));
    m_chooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto *note = new QLabel(tr("The language changes at the next start of Kestova Pro."), this);
    note->setObjectName(QStringLiteral("languageNote"));
    note->setWordWrap(true);

    auto *form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    //: Label of the chooser of the window's language in Preferences > Appearance.
    form->addRow(tr("&Language:"), m_chooser);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->addLayout(form);
    layout->addWidget(note);
}

QString LanguageChooser::language() const
{
    return m_chooser->currentData().toString();
}

void LanguageChooser::save() const
{
    Translations::setChosen(language());
}
