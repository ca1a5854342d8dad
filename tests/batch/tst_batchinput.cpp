// SPDX-License-Identifier: GPL-3.0-or-later
// The input of a batch: one query a line, what is skipped, what is asked
// once, and the lines that are no query.

#include "TestMain.h"
#include "batch/BatchInput.h"

namespace {

// "query" for a query, "query | error" for an invalid line.
QStringList describe(const QList<BatchItem> &items)
{
    QStringList lines;
    for (const BatchItem &item : items) {
        // Positions must count 0, 1, 2 without gaps. An item that breaks this puts an extra string
        // into the list, so the comparison in parse() fails and names the wrong position.
        if (item.position != lines.size())
            lines << QStringLiteral("position %1 out of order").arg(item.position);
        lines << (item.isValid() ? item.query : item.query + QStringLiteral(" | ") + item.error);
    }
    return lines;
}

} // namespace

// Qt Test runs parse() once for each row that parse_data() adds, matching the two by name.
class TestBatchInput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("items");
        // The carriage return of a CRLF line end goes with the spaces, and the last line counts
        // although no newline ends it.
        QTest::newRow("one a line, spaces trimmed")
            << QByteArray("example.com\n  192.0.2.1 \r\nAS64500\n\tNET-192-0-2-0-1")
            << QStringList{"example.com", "192.0.2.1", "AS64500", "NET-192-0-2-0-1"};
        // The hash sign is looked for after trimming, so an indented comment is skipped too.
        QTest::newRow("blank lines and comments skipped")
            << QByteArray("\n   \n# portfolio\n  # indented comment\r\n\r\na.example\n\n")
            << QStringList{"a.example"};
        // Six lines give three items. Names are compared trimmed and without regard to case, and
        // c.example gets position 2 although it stands on the fifth line.
        QTest::newRow("asked once, in order of first appearance")
            << QByteArray("b.example\na.example\nB.Example\n a.example\nc.example\nb.example\n")
            << QStringList{"b.example", "a.example", "c.example"};
        QTest::newRow("byte order mark")
            << QByteArray("\xEF\xBB\xBFz.example\n") << QStringList{"z.example"};
        // The literal is split after \xBC because the c that follows is a hex digit and would be
        // read as part of the escape.
        QTest::newRow("international name")
            << QByteArray("b\xC3\xBC" "cher.example\n") << QStringList{QString::fromUtf8("b\xC3\xBC" "cher.example")};
        // The bytes are U+00A0 and U+200B. Unlike a line of plain spaces, this one is not skipped
        // but kept as an invalid item that shows its text.
        QTest::newRow("no-break and zero-width spaces only")
            << QByteArray("a.example\n\xC2\xA0\xE2\x80\x8B\nb.example\n")
            << QStringList{"a.example", QString::fromUtf8("\xC2\xA0\xE2\x80\x8B") + " | the line is empty once its spaces are trimmed",
                           "b.example"};
        // 252 letters and ".com" make 256 characters, one too many; the 251 letters further down
        // make exactly 255 and pass. The echo is the first 255 characters and an ellipsis, U+2026.
        const QByteArray longName = QByteArray(252, 'a') + ".com";
        QTest::newRow("over 255 characters")
            << QByteArray("ok.example\n") + longName + "\n" + QByteArray(251, 'a') + ".com\n"
            << QStringList{"ok.example", QString::fromLatin1(longName.left(255)) + QChar(0x2026)
                               + " | the line is longer than 255 characters",
                           QString::fromLatin1(QByteArray(251, 'a') + ".com")};
        // A line of megabytes is echoed by its start only.
        QTest::newRow("2 MB line") << QByteArray(2 * 1024 * 1024, 'x') + "\nok.example\n"
                                   << QStringList{QString(255, QLatin1Char('x')) + QChar(0x2026)
                                                      + " | the line is longer than 255 characters",
                                                  "ok.example"};
        // Each bad byte turns into one replacement character. The line is also too long, but the
        // encoding error is the one reported.
        QTest::newRow("2 MB of bytes that are not UTF-8")
            << QByteArray(2 * 1024 * 1024, '\xff') + "\n"
            << QStringList{QString(255, QChar::ReplacementCharacter) + QChar(0x2026) + " | the line is not UTF-8 text"};
        // The same name in its two forms is asked once, as typed first.
        QTest::newRow("international name and its ASCII form")
            << QByteArray("\xD0\xBF\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80.\xD1\x80\xD1\x84\nXN--E1AFMKFD.xn--p1ai\n"
                          "xn--e1afmkfd.xn--p1ai\n")
            << QStringList{QString::fromUtf8("\xD0\xBF\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80.\xD1\x80\xD1\x84")};
        // The length is given because the text holds a NUL, at which QByteArray would otherwise
        // stop. The 60 bytes are 14 + 17 + 17 + 12, so the last line comes without its newline.
        QTest::newRow("control characters")
            << QByteArray("bell\x07.example\nnul\0here.example\nesc\x1b[2Jx.example\nfine.example\n", 60)
            << QStringList{"bell\\x07.example | the line holds control characters",
                           "nul\\x00here.example | the line holds control characters",
                           "esc\\x1b[2Jx.example | the line holds control characters", "fine.example"};
        // 0xE9 opens a three-byte sequence that the dot does not continue, so it alone becomes
        // U+FFFD.
        QTest::newRow("not UTF-8")
            << QByteArray("caf\xE9.example\nok.example\n")
            << QStringList{QString::fromUtf8("caf\xEF\xBF\xBD.example") + " | the line is not UTF-8 text", "ok.example"};
        // Invalid lines are merged like queries, so one mistake is reported once.
        QTest::newRow("the same invalid line twice")
            << QByteArray("x\x01y\nx\x01y\n") << QStringList{"x\\x01y | the line holds control characters"};
        QTest::newRow("nothing") << QByteArray() << QStringList{};
    }

    void parse()
    {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, items);
        QCOMPARE(describe(BatchInput::parse(input)), items);
    }

    // The digest identifies the distinct queries and their order.
    void digest()
    {
        const QString digest = BatchInput::digest(BatchInput::parse(QByteArray("a.example\nb.example\n")));
        // The comment, the blank line, the capital A and the repeated name must leave no trace in
        // the digest.
        QCOMPARE(BatchInput::digest(BatchInput::parse(QByteArray("# list\nA.example\n\nb.example\na.example\n"))),
                 digest);
        QVERIFY(BatchInput::digest(BatchInput::parse(QByteArray("b.example\na.example\n"))) != digest);
    }
};

KESTOVA_TEST_MAIN(TestBatchInput)
#include "tst_batchinput.moc"
