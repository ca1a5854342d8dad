// SPDX-License-Identifier: GPL-3.0-or-later
// Commands split as a shell splits them, without one: the quoting users
// write in report commands (curl headers in single quotes) must reach the
// program as one word.

#include <QtTest>

#include "common/ShellWords.h"

// Passes command lines to ShellWords::split() and compares the word list, or for a broken command
// checks that no list comes back and a reason is given. The table covers blanks, both kinds of
// quotes, backslashes and unfinished input. Nothing is expanded: a dollar sign comes through as
// written.
class TestShellWords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void split_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("valid");
        // Rows are valid unless they say otherwise; the broken ones pass an empty list, which
        // split() does not look at.
        const auto row = [](const char *name, const QString &command, const QStringList &words, bool valid = true) {
            QTest::newRow(name) << command << words << valid;
        };
        row("blanks", QStringLiteral("  mail\t-s  x \n"), {QStringLiteral("mail"), QStringLiteral("-s"), QStringLiteral("x")});
        row("single quotes", QStringLiteral("curl -H 'Content-Type: application/json' -d @-"),
            {QStringLiteral("curl"), QStringLiteral("-H"), QStringLiteral("Content-Type: application/json"),
             QStringLiteral("-d"), QStringLiteral("@-")});
        row("single quotes keep backslashes and dollars", QStringLiteral("echo 'a\\b $HOME \"x\"'"),
            {QStringLiteral("echo"), QStringLiteral("a\\b $HOME \"x\"")});
        // Without the C++ escapes the command is: sh -c "cat >> \"$0\"" out. Inside double quotes
        // a backslash before a quote is dropped and the quote kept.
        row("double quotes", QStringLiteral("sh -c \"cat >> \\\"$0\\\"\" out"),
            {QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("cat >> \"$0\""), QStringLiteral("out")});
        // Before an n the backslash stays, so the word holds a backslash and an n, not a line
        // break.
        row("double quotes keep other backslashes", QStringLiteral("printf \"a\\nb\""),
            {QStringLiteral("printf"), QStringLiteral("a\\nb")});
        row("quotes join a word", QStringLiteral("--title='Domain report'\"!\""),
            {QStringLiteral("--title=Domain report!")});
        // Quotes start a word even with nothing in them; losing it would shift the program's later
        // arguments.
        row("empty quotes are a word", QStringLiteral("prog '' \"\""), {QStringLiteral("prog"), QString(), QString()});
        row("backslash outside quotes", QStringLiteral("a\\ b c\\'d"), {QStringLiteral("a b"), QStringLiteral("c'd")});
        // Blanks alone are no error: the list is empty but present.
        row("nothing", QStringLiteral("   "), {});
        row("unterminated single", QStringLiteral("curl 'x"), {}, false);
        row("unterminated double", QStringLiteral("curl \"x"), {}, false);
        row("trailing backslash", QStringLiteral("curl x\\"), {}, false);
    }

    void split()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, words);
        QFETCH(bool, valid);
        QString why;
        const std::optional<QStringList> split = ShellWords::split(command, &why);
        QCOMPARE(split.has_value(), valid);
        // The list may be read only when there is one, which the comparison above ensures. For a
        // failure any non-empty reason will do; its wording is left open.
        if (valid)
            QCOMPARE(*split, words);
        else
            QVERIFY(!why.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestShellWords)
#include "tst_shellwords.moc"
