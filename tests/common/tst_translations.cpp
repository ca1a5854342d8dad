// SPDX-License-Identifier: GPL-3.0-or-later
// Which catalogue the programs load: from the desktop's languages, from the
// environment as command-line tools read it, from the preferences; and that
// installing one brings Qt's own texts along and replaces the one before.

#include <QFile>

#include "TestMain.h"
#include "common/AppSettings.h"
#include "common/Translations.h"

// Checks how a catalogue is picked and what installing it does. A list of language names goes
// through choose, either directly or after fromEnvironment has made one from the locale variables,
// and an empty result stands for no catalogue. The two data-driven tests take their rows from the
// slot of the same name ending in _data, which Qt Test runs first. The stored preference is shared
// state read back by later calls, so the test that sets it puts the empty choice back at its end.
class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void choose_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("expected");
        QTest::newRow("region") << QStringList{"de-DE"} << "de";
        QTest::newRow("posix with codeset and modifier") << QStringList{"de_DE.UTF-8@euro"} << "de";
        QTest::newRow("exact region") << QStringList{"pt-BR"} << "pt_BR";
        // Sharing the language is enough here: a reader from Portugal gets pt_BR rather than
        // nothing.
        QTest::newRow("other region, same language") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("simplified Chinese") << QStringList{"zh-Hans-CN"} << "zh_CN";
        // Chinese gets no such fallback by language, or readers of traditional characters would be
        // handed zh_CN. The second name gives no script, so its region alone must rule zh_CN out.
        QTest::newRow("traditional Chinese is not served") << QStringList{"zh-Hant-TW", "zh-TW"} << "";
        QTest::newRow("first that has a catalogue") << QStringList{"it-IT", "nl", "fr-CA"} << "fr";
        // English has no catalogue but still ends the search: the result is empty, and de-DE
        // behind it is not reached. Italian and Dutch in the row above are merely passed over.
        QTest::newRow("English first wins") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("C and nonsense say nothing") << QStringList{"C", "", "xx-nonsense", "ru"} << "ru";
        QTest::newRow("none") << QStringList{} << "";
    }
    void choose()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, expected);
        QCOMPARE(Translations::choose(languages), expected);
    }

    void fromEnvironment_data()
    {
        QTest::addColumn<QString>("LANGUAGE");
        QTest::addColumn<QString>("LC_ALL");
        QTest::addColumn<QString>("LC_MESSAGES");
        QTest::addColumn<QString>("LANG");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LANG") << "" << "" << "" << "de_DE.UTF-8" << "de";
        QTest::newRow("LC_MESSAGES over LANG") << "" << "" << "fr_FR.UTF-8" << "de_DE.UTF-8" << "fr";
        QTest::newRow("LC_ALL over both") << "" << "ru_RU.UTF-8" << "fr_FR.UTF-8" << "de_DE.UTF-8" << "ru";
        QTest::newRow("LANGUAGE first") << "es:de" << "" << "" << "fr_FR.UTF-8" << "es";
        QTest::newRow("LANGUAGE skips what is not shipped") << "it:pt_BR" << "" << "" << "de_DE.UTF-8" << "pt_BR";
        QTest::newRow("LANGUAGE with English first") << "en:de" << "" << "" << "de_DE.UTF-8" << "";
        // LANGUAGE counts only when the other variables name a real locale. Here that locale is C,
        // and in the last row there is none, so de is ignored both times.
        QTest::newRow("C silences LANGUAGE") << "de" << "" << "" << "C.UTF-8" << "";
        QTest::newRow("POSIX in LC_ALL over LANG") << "" << "POSIX" << "" << "de_DE.UTF-8" << "";
        QTest::newRow("nothing set") << "de" << "" << "" << "" << "";
    }
    void fromEnvironment()
    {
        QProcessEnvironment environment;
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            // The column is read by a name known only at run time, which QFETCH cannot do. qData
            // returns an untyped pointer, so the type asked for must be the QString the column was
            // declared with.
            const QString value = *static_cast<const QString *>(QTest::qData(name, qMetaTypeId<QString>()));
            // An empty cell leaves the variable unset instead of setting it to an empty value.
            if (!value.isEmpty())
                environment.insert(QString::fromLatin1(name), value);
        }
        QFETCH(QString, expected);
        QCOMPARE(Translations::choose(Translations::fromEnvironment(environment)), expected);
    }

    // The preferences' choice beats the system's; an unknown stored name is none.
    void chosenInPreferences()
    {
        Translations::setChosen(QStringLiteral("ru"));
        QCOMPARE(Translations::chosen(), QStringLiteral("ru"));
        QCOMPARE(Translations::forWindow(), QStringLiteral("ru"));
        // Stored directly, so that the test does not depend on what setChosen does with an unknown
        // name.
        AppSettings::setValue(AppSettings::Language, QStringLiteral("tlh"));
        QCOMPARE(Translations::chosen(), QString());
        QCOMPARE(Translations::forWindow(), Translations::choose(QLocale::system().uiLanguages()));
        Translations::setChosen(QString());
        QCOMPARE(AppSettings::stringValue(AppSettings::Language), QString());
    }

    // Every shipped catalogue is in the program, each with a native name.
    void everyCatalogueEmbedded()
    {
        for (const QString &language : Translations::shipped()) {
            // The leading colon makes this a path into the embedded resources, so a catalogue that
            // is only on disk does not pass.
            QVERIFY2(QFile::exists(QStringLiteral(":/i18n/kestova_%1.qm").arg(language)), qPrintable(language));
            QVERIFY(!Translations::nativeName(language).isEmpty());
        }
    }

    // Qt's own texts come with ours, and the next language replaces both.
    void installReplaces()
    {
        const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        Translations::install(QStringLiteral("de"));
        QCOMPARE(cancel(), QStringLiteral("Abbrechen"));
        Translations::install(QStringLiteral("fr"));
        QCOMPARE(cancel(), QStringLiteral("Annuler"));
        QVERIFY(Translations::install(QString()));
        // Qt asks the translator installed last first, so Annuler alone would not show that the
        // German one is gone. The source text coming back shows that neither is left.
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
        QVERIFY(!Translations::install(QStringLiteral("tlh")));
    }
};

KESTOVA_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
