// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "common/AppSettings.h"

namespace {

// Picks the catalogue that serves the user and swaps the application's translators to match. A
// language comes from the stored preference or from a list that choose() walks in order, comparing
// each name with the table below; install() then loads the files for such a name. An empty name
// means English to choose() and install(), but "no preference" to chosen(), which makes
// forWindow() ask the system. A new language needs a row in the table and a catalogue under
// ":/i18n" with the same suffix.
struct Shipped
{
    // Serves as locale name, stored preference and file suffix alike, so its spelling must suit
    // all three.
    const char *name;
    const char *nativeName;
};

// Named by each language itself: a user who cannot read the current one
// still finds their own.
constexpr Shipped shippedLanguages[] = {
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"pt_BR", "Português (Brasil)"},
    {"ru", "Русский"},
    {"zh_CN", "简体中文"},
};

// "de_DE.UTF-8@euro" -> "de_DE": the codeset and modifier name no language.
QString withoutCodeset(const QString &posix)
{
    QString name = posix.section(QLatin1Char('@'), 0, 0);
    return name.section(QLatin1Char('.'), 0, 0);
}

bool isCLocale(const QString &name)
{
    // Stripped first, so that "C.UTF-8" counts as C too.
    const QString bare = withoutCodeset(name);
    return bare == QLatin1String("C") || bare == QLatin1String("POSIX");
}

// The shipped catalogue of one user language, or empty.
QString match(const QLocale &wanted)
{
    // The fallback when no territory fits: "de_AT" finds no Austrian row and gets "de".
    QString sameLanguage;
    for (const Shipped &shipped : shippedLanguages) {
        const QLocale locale(QString::fromLatin1(shipped.name));
        if (locale.language() != wanted.language())
            continue;
        // Traditional Chinese readers are not served by simplified characters.
        if (wanted.language() == QLocale::Chinese && wanted.script() != locale.script())
            continue;
        // QLocale fills in a missing territory, so the row "de" stands for Germany and fits
        // "de_DE" exactly.
        if (locale.territory() == wanted.territory())
            return QString::fromLatin1(shipped.name);
        if (sameLanguage.isEmpty())
            sameLanguage = QString::fromLatin1(shipped.name);
    }
    return sameLanguage;
}

// The catalogues installed now, owned by the application.
QList<QTranslator *> &installed()
{
    static QList<QTranslator *> translators;
    return translators;
}

bool installOne(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // load() adds ".qm" itself and retries with the name cut at its underscores, so "qtbase_pt_BR"
    // can be served by "qtbase_pt". A translator that fails is deleted here, which keeps the list
    // to installed ones.
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed().append(translator);
    return true;
}

} // namespace

QStringList Translations::shipped()
{
    QStringList names;
    for (const Shipped &shipped : shippedLanguages)
        names << QString::fromLatin1(shipped.name);
    return names;
}

QString Translations::nativeName(const QString &language)
{
    for (const Shipped &shipped : shippedLanguages) {
        if (language == QLatin1String(shipped.name))
            return QString::fromUtf8(shipped.nativeName);
    }
    return QString();
}

QString Translations::choose(const QStringList &userLanguages)
{
    // The order decides, not the closeness of the fit: for "it_IT", "fr_CA", "de_DE" Italian has
    // no row, "fr_CA" gets "fr", and German is not looked at.
    for (const QString &given : userLanguages) {
        const QString name = withoutCodeset(given.trimmed());
        if (name.isEmpty() || isCLocale(name))
            continue;
        const QLocale wanted(name);
        // An unknown name reads as the C locale: it says nothing.
        if (wanted.language() == QLocale::C)
            continue;
        // English ends the search, as the user prefers it to whatever follows: "en_US", "de" gives
        // empty, not "de".
        if (wanted.language() == QLocale::English)
            return QString();
        const QString found = match(wanted);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QStringList Translations::fromEnvironment(const QProcessEnvironment &environment)
{
    QString locale;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QString::fromLatin1(variable));
        // A variable set to nothing counts as unset, and the next one is asked.
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || isCLocale(locale))
        return {};
    QStringList languages = environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Last, since LANGUAGE outranks it: LANGUAGE "fr:de" with LANG "de_AT.UTF-8" gives "fr", "de",
    // "de_AT.UTF-8".
    languages << locale;
    return languages;
}

QString Translations::forWindow()
{
    const QString language = chosen();
    return !language.isEmpty() ? language : choose(QLocale::system().uiLanguages());
}

QString Translations::chosen()
{
    const QString language = AppSettings::stringValue(AppSettings::Language);
    // The stored value may name a language without a catalogue; it then counts as no preference.
    return shipped().contains(language) ? language : QString();
}

void Translations::setChosen(const QString &language)
{
    AppSettings::setValue(AppSettings::Language, shipped().contains(language) ? language : QString());
}

bool Translations::install(const QString &language)
{
    for (QTranslator *translator : std::as_const(installed())) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // Cleared before the early return below, or the next call would go through deleted
    // translators.
    installed().clear();
    if (language.isEmpty())
        return true;
    // Qt's texts are a bonus: without qt6-translations-l10n they stay English.
    installOne(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Qt asks the translator installed last first, so the program's texts win over Qt's where both
    // have one.
    return installOne(QStringLiteral("kestova_") + language, QStringLiteral(":/i18n"));
}
