// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The language of the user-visible texts: which shipped catalogue fits the
// user's languages, and installing it together with Qt's own texts (those of
// the standard dialogs and buttons). English, the source language, needs no
// catalogue: an empty language name stands for it.
class Translations
{
public:
    // The languages with a catalogue, as file-name suffixes (kestova_de.qm).
    static QStringList shipped();
    // A shipped language's name in that language ("Deutsch"), for a chooser.
    static QString nativeName(const QString &language);

    // The first of the user's languages, most preferred first, that a
    // catalogue serves; empty when English comes first or none fits.
    // Accepts BCP 47 ("pt-BR", "zh-Hans-CN") and POSIX ("de_DE.UTF-8@euro").
    static QString choose(const QStringList &userLanguages);

    // The user's languages as command-line tools read the environment:
    // LANGUAGE's list, then the first of LC_ALL, LC_MESSAGES and LANG that is
    // set. As with gettext, a C or POSIX locale means English and silences
    // LANGUAGE.
    static QStringList fromEnvironment(const QProcessEnvironment &environment);

    // The window's language: the one chosen in the preferences, or else the
    // system's (QLocale::system().uiLanguages()).
    static QString forWindow();
    // The language the preferences name; empty for the system's.
    static QString chosen();
    static void setChosen(const QString &language);

    // Replaces the installed catalogues by those of language: the program's
    // from the resources and Qt's from the system's translations folder.
    // Returns whether the program's loaded (always true for English).
    static bool install(const QString &language);
};
