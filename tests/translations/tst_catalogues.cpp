// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped catalogues against the sources: lupdate, run as maintainers run
// it (scripts/update-translations.sh) on copies, must find nothing to add and
// nothing gone; and every translation keeps what the program fills in or
// reads in its source: the %1 markers, the HTML tags and one accelerator.

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "Catalogue.h"
#include "TestMain.h"
#include "common/Translations.h"

namespace {

const QString sourceDir = QStringLiteral(KESTOVA_SOURCE_DIR);

QString cataloguePath(const QString &folder, const QString &language)
{
    return QDir(folder).filePath(QStringLiteral("kestova_%1.ts").arg(language));
}

// At most a screenful of names, then how many more.
QString listed(const QStringList &names)
{
    // With 23 names, the first 20 are listed, followed by "... and 3 more".
    constexpr int shown = 20;
    QString text = names.mid(0, shown).join(QStringLiteral("\n    "));
    if (names.size() > shown)
        text += QStringLiteral("\n    ... and %1 more").arg(names.size() - shown);
    return text;
}

// Works on its own copy, so that lists can be compared without regard to order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// %1 ... %99, %L1 and %n, each once, whatever their order.
QStringList markers(const QString &text)
{
    // The second digit is taken when present, so "%12" is one marker and not "%1" before a 2.
    // "%L1" and "%1" count as different markers.
    static const QRegularExpression marker(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found.insert(m.captured());
    return sorted(found.values());
}

// Tag names in lower case, without attributes, closing ones with a leading slash: "<B>x</b>" gives
// "/b" and "b". Unlike markers, repeats are kept, so losing one of two <br> tags shows. Sorting
// means that nesting and order are not compared.
QStringList tags(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("</?([a-zA-Z][a-zA-Z0-9]*)[^>]*>"));
    QStringList found;
    for (const QRegularExpressionMatch &m : tag.globalMatch(text))
        found << (m.captured(0).startsWith(QLatin1String("</")) ? QLatin1Char('/') + m.captured(1).toLower()
                                                                : m.captured(1).toLower());
    return sorted(found);
}

// Keyboard accelerators: an & before a character other than a space, a
// second & or a character reference.
int accelerators(QString text)
{
    static const QRegularExpression accelerator(QStringLiteral("&(?![a-zA-Z]+;|#[0-9]+;)\\S"));
    // Escaped ampersands go first, or the second & of "&&Close" would count as an accelerator.
    // "Save && &Close" gives 1, "R & D" and "&amp;" give 0.
    text.remove(QStringLiteral("&&"));
    int count = 0;
    for (QRegularExpressionMatchIterator it = accelerator.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

// One row per shipped language.
void languageRows()
{
    // The language code is both the row's name and its value, so a failure names the language and
    // one row can be run alone.
    QTest::addColumn<QString>("language");
    for (const QString &language : Translations::shipped())
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace

// The two tests divide the work: the first updates a scratch copy and reports missing or stale
// messages, the second reads the shipped file directly and compares only finished, non-empty
// translations with their sources.
class TestCatalogues : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // lupdate, run over the sources into a copy, finds every message
    // translated and none that the sources no longer have.
    void completeAndCurrent_data() { languageRows(); }
    void completeAndCurrent()
    {
        QFETCH(QString, language);
        // Removed with its contents when the function returns, including the early return of a
        // failed QVERIFY.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString shippedPath = cataloguePath(sourceDir + QStringLiteral("/translations"), language);
        const QString copy = cataloguePath(scratch.path(), language);
        QVERIFY2(QFile::copy(shippedPath, copy), qPrintable(shippedPath));

        QProcess lupdate;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Added to the inherited environment rather than replacing it, so bash and the script
        // still have PATH.
        environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(KESTOVA_LUPDATE));
        lupdate.setProcessEnvironment(environment);
        lupdate.start(QStringLiteral("bash"),
                      {sourceDir + QStringLiteral("/scripts/update-translations.sh"), scratch.path()});
        // Two minutes at most. This is also false when bash could not be started.
        QVERIFY(lupdate.waitForFinished(120000));
        // The exit code means something only after a normal exit, so the status is tested first.
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAllStandardError().constData());

        QString error;
        const QList<CatalogueMessage> shipped = readCatalogue(shippedPath, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QList<CatalogueMessage> updated = readCatalogue(copy, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // Keys of the updated copy, against which the shipped messages are checked below.
        QSet<QString> current;
        QStringList unfinished;
        for (const CatalogueMessage &message : updated) {
            current.insert(message.key());
            // Catches a message with no text even if it is not marked unfinished. One blank plural
            // form is enough: "%n Datei" beside an empty form is reported.
            const bool empty = message.translations.isEmpty()
                || std::any_of(message.translations.cbegin(), message.translations.cend(),
                               [](const QString &text) { return text.isEmpty(); });
            if (message.unfinished || empty)
                unfinished << message.name();
        }
        // The key includes context and disambiguation, so changing either in the sources makes the
        // old entry vanish and a new one appear.
        QStringList vanished;
        for (const CatalogueMessage &message : shipped) {
            if (!current.contains(message.key()))
                vanished << message.name();
        }
        // Both lists go into one failure message. A single arg() call fills all five places, so
        // markers within the listed names are not replaced.
        QVERIFY2(unfinished.isEmpty() && vanished.isEmpty(),
                 qPrintable(QStringLiteral("kestova_%1.ts, after scripts/update-translations.sh:\n"
                                           "  %2 unfinished:\n    %3\n  %4 vanished from the sources:\n    %5")
                                .arg(language, QString::number(unfinished.size()), listed(unfinished),
                                     QString::number(vanished.size()), listed(vanished))));
    }

    // What the program fills in, renders or reads survives translation.
    void markersKept_data() { languageRows(); }
    void markersKept()
    {
        QFETCH(QString, language);
        QString error;
        const QList<CatalogueMessage> messages =
            readCatalogue(cataloguePath(sourceDir + QStringLiteral("/translations"), language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Without this, a catalogue with no messages would pass, as the loop would have nothing to
        // compare.
        QVERIFY(!messages.isEmpty());
        QStringList broken;
        for (const CatalogueMessage &message : messages) {
            // Unfinished messages and empty texts are already reported by completeAndCurrent().
            if (message.unfinished)
                continue;
            // Each plural form is compared with the one source text, so a form that writes "one"
            // in place of %n is reported.
            for (const QString &translation : message.translations) {
                if (translation.isEmpty())
                    continue;
                QStringList faults;
                // Sorted sets make "%2 of %1" equal to "%1 of %2"; a dropped, added or renumbered
                // marker differs.
                if (markers(translation) != markers(message.source))
                    faults << QStringLiteral("markers [%1] for [%2]")
                                  .arg(markers(translation).join(QLatin1Char(' ')),
                                       markers(message.source).join(QLatin1Char(' ')));
                if (tags(translation) != tags(message.source))
                    faults << QStringLiteral("tags");
                // Only the number is compared, so "&File" may become "&Datei". A source without an
                // accelerator allows none in the translation.
                if (accelerators(translation) != accelerators(message.source))
                    faults << QStringLiteral("%1 accelerators").arg(accelerators(translation));
                // One entry per translation, however many of the three checks it fails.
                if (!faults.isEmpty())
                    broken << QStringLiteral("%1 -> %2: %3").arg(message.name(), translation, faults.join(QStringLiteral(", ")));
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("kestova_%1.ts: %2 broken:\n    %3")
                                                  .arg(language, QString::number(broken.size()), listed(broken))));
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in this source file,
// not in a header.
KESTOVA_TEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
