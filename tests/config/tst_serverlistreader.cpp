// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDomDocument>
#include <QElapsedTimer>

#include "ConfigFixture.h"
#include "ServerListGenerator.h"
#include "TestMain.h"
#include "config/ServerListDocument.h"
#include "config/ServerListRecords.h"
#include "common/WindowedSearch.h"
#include "config/ServerList.h"
#include "config/ServerSettings.h"

// Reading the server list file into records.
class tst_serverlistreader : public QObject
{
    Q_OBJECT

private:
    // Turns list text or raw bytes into a file and reads it; the tests below go through it instead
    // of handling paths themselves.
    ConfigFixture fixture;

    // Returns the one record of a list, from whichever section it sits in, or null when there are
    // none or several. A rejected server therefore shows up as null. The record belongs to the
    // list, which must outlive the pointer.
    static const ServerRecord *onlyRecord(const ServerList &config)
    {
        if (config.exactServerMap().size() == 1 && config.maskServerList().empty())
            return config.exactServerMap().begin()->second.get();
        if (config.exactServerMap().empty() && config.maskServerList().size() == 1)
            return config.maskServerList().front().get();
        return nullptr;
    }

    // A "server" element as a DOM sees it: its attributes and the whole text
    // of the first child of each name.
    static ServerElement domElement(const QDomElement &element)
    {
        ServerElement server;
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr a = attributes.item(i).toAttr();
            server.attributes.insert(a.name(), a.value());
        }
        // Later children of the same name are passed over, and text() joins nested elements and
        // CDATA, so this states by way of the DOM what the streaming reader has to reproduce.
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            if (!server.children.contains(child.tagName()))
                server.children.insert(child.tagName(), child.text());
        return server;
    }

    // The records of a section's servers that carry nameAttribute: exact
    // servers by name, the later of one name winning; mask servers by their
    // position among those kept, zero-padded.
    static std::map<QString, ServerRecord> domRecords(const QDomElement &section, const QString &nameAttribute)
    {
        const bool exact = nameAttribute == QLatin1String("exactname");
        std::map<QString, ServerRecord> records;
        for (QDomElement element = section.firstChildElement(QStringLiteral("server")); !element.isNull();
             element = element.nextSiblingElement(QStringLiteral("server"))) {
            const ServerElement server = domElement(element);
            // build needs somewhere to put this flag; the comparison of records doesn't use it.
            bool marked = false;
            // Filters by the section's own attribute: a server with only an exactname doesn't
            // count among the masks, nor one with only a regexname among the exact servers.
            if (!server.has(nameAttribute))
                continue;
            // A server that build rejects gets no entry and uses up no position, so the masks stay
            // numbered without gaps.
            if (std::optional<ServerRecord> record = ServerListRecords::build(server, &marked)) {
                // The padding keeps the string order of the map equal to the numeric order:
                // "000002" sorts before "000010", whereas "2" would sort after "10". The size is
                // taken before the insertion, so the first mask gets "000000". The key must also
                // be made before the record is moved from.
                const QString key = exact ? record->name : QStringLiteral("%1").arg(records.size(), 6, 10, QLatin1Char('0'));
                // Assignment instead of insertion lets the later of two exact servers with one
                // name win.
                records[key] = std::move(*record);
            }
        }
        return records;
    }

private Q_SLOTS:
    void serverAttributes_data()
    {
        // In rows with "accepted" false the remaining columns are only fillers; serverAttributes
        // returns before it reads them.
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("truncDomain");
        QTest::addColumn<bool>("stripHtml");
        QTest::addColumn<bool>("stripHtmlStupid");
        QTest::addColumn<bool>("utf8");

        const QString n = QStringLiteral("<server exactname=\"w.example\" %1/>");
        // The type column holds the enum's number: 0 whois, 1 rwhois, 2 httpget, 3 httppost. Each
        // type brings its own default port, and -1 for truncDomain means that none was given.
        QTest::newRow("whois defaults") << n.arg("type=\"whois\"") << true << 0 << 43 << -1 << false << false << false;
        QTest::newRow("rwhois without port") << n.arg("type=\"rwhois\"") << true << 1 << 4321 << -1 << false << false << false;
        QTest::newRow("httpget without port") << n.arg("type=\"httpget\"") << true << 2 << 80 << -1 << false << false << false;
        QTest::newRow("httppost without port") << n.arg("type=\"httppost\"") << true << 3 << 80 << -1 << false << false << false;
        // Type names must match in case, unlike the values of stripHtml and utf8, where "TRUE" and
        // "True" are accepted below.
        QTest::newRow("type in capitals rejected") << n.arg("type=\"WHOIS\"") << false << 0 << 0 << 0 << false << false << false;
        QTest::newRow("unknown type rejected") << n.arg("type=\"finger\"") << false << 0 << 0 << 0 << false << false << false;
        QTest::newRow("no type rejected") << n.arg("port=\"43\"") << false << 0 << 0 << 0 << false << false << false;
        QTest::newRow("no name rejected") << QStringLiteral("<server type=\"whois\"/>") << false << 0 << 0 << 0 << false << false << false;
        QTest::newRow("port given") << n.arg("type=\"whois\" port=\"4343\"") << true << 0 << 4343 << -1 << false << false << false;
        // A port that is no TCP port leaves the record out, as -s refuses it.
        QTest::newRow("port not a number") << n.arg("type=\"rwhois\" port=\"43a\"") << false << 1 << 4321 << -1 << false << false << false;
        // 65579 is 65536 + 43, so cutting it down to 16 bits would give the valid port 43. The
        // range has to be checked before the value is narrowed.
        QTest::newRow("port beyond 65535") << n.arg("type=\"whois\" port=\"65579\"") << false << 0 << 43 << -1 << false << false << false;
        QTest::newRow("truncdomain given") << n.arg("type=\"whois\" truncdomain=\"2\"") << true << 0 << 43 << 2 << false << false << false;
        // A bad truncdomain is dropped and the server kept, while a bad port costs the whole
        // record.
        QTest::newRow("truncdomain not a number") << n.arg("type=\"whois\" truncdomain=\"two\"") << true << 0 << 43 << -1 << false << false << false;
        QTest::newRow("stripHtml TRUE") << n.arg("type=\"httpget\" stripHtml=\"TRUE\"") << true << 2 << 80 << -1 << true << false << false;
        // "Stupid" includes the plain stripping, so code that only looks at stripHtml still strips
        // for such a server.
        QTest::newRow("stripHtml Stupid sets both") << n.arg("type=\"httpget\" stripHtml=\"Stupid\"") << true << 2 << 80 << -1 << true << true << false;
        QTest::newRow("stripHtml other value") << n.arg("type=\"httpget\" stripHtml=\"yes\"") << true << 2 << 80 << -1 << false << false << false;
        QTest::newRow("utf8 True") << n.arg("type=\"whois\" utf8=\"True\"") << true << 0 << 43 << -1 << false << false << true;
        QTest::newRow("utf8 other value") << n.arg("type=\"whois\" utf8=\"1\"") << true << 0 << 43 << -1 << false << false << false;
    }

    // The pause a server wants between two queries, in milliseconds.
    void queryInterval_data()
    {
        // The attribute text starts with a space because it is pasted right behind type="whois".
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<int>("intervalMs");
        // -1 means that the list names no pause. A given zero is kept apart from it, while
        // negative or unreadable values count as not given.
        QTest::newRow("none") << "" << -1;
        QTest::newRow("given") << " interval=\"1500\"" << 1500;
        QTest::newRow("zero") << " interval=\"0\"" << 0;
        QTest::newRow("negative") << " interval=\"-5\"" << -1;
        QTest::newRow("not a number") << " interval=\"soon\"" << -1;
        // Longer pauses are cut to one day, 24 * 3600 * 1000 = 86400000 ms, instead of being
        // dropped.
        QTest::newRow("beyond a day") << " interval=\"999999999\"" << 24 * 3600 * 1000;
    }

    void queryInterval()
    {
        QFETCH(QString, attribute);
        const auto config = fixture.load(
            ConfigFixture::list(QStringLiteral("<server exactname=\"w.example\" type=\"whois\"%1/>").arg(attribute)));
        const ServerRecord *r = onlyRecord(*config);
        QVERIFY(r);
        // QTEST compares only equal types, hence the cast to the column's int.
        QTEST(int(r->queryIntervalMs), "intervalMs");
    }

    void serverAttributes()
    {
        QFETCH(QString, server);
        QFETCH(bool, accepted);
        const auto config = fixture.load(ConfigFixture::list(server));
        // A rejected server doesn't spoil the list: it still counts as loaded and merely lacks the
        // record.
        QVERIFY(config->isLoaded());
        const ServerRecord *r = onlyRecord(*config);
        // Acceptance is read from the record being there at all; onlyRecord gives null for an
        // empty list.
        QCOMPARE(r != nullptr, accepted);
        if (!accepted)
            return;
        QTEST(int(r->type), "type");
        QTEST(int(r->port), "port");
        QTEST(int(r->truncDomain), "truncDomain");
        QTEST(r->stripHtml, "stripHtml");
        QTEST(r->stripHtmlStupid, "stripHtmlStupid");
        QTEST(r->utf8, "utf8");
        QVERIFY(r->isExact);
        QCOMPARE(r->name, QStringLiteral("w.example"));
    }

    void textChildren_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("domQuery");
        QTest::addColumn<QString>("handleQuery");
        QTest::addColumn<QString>("path");

        // Without the element both query templates fall back to "%1", while the path stays empty.
        QTest::newRow("missing gives %1") << QString() << "%1" << "%1" << "";
        // An element that is present but empty overrides the default, so the query is empty and
        // not "%1".
        QTest::newRow("empty element gives empty template") << "<domquery/><handlequery></handlequery>" << "" << "" << "";
        QTest::newRow("taken as written") << "<domquery>domain %1</domquery><path>/cgi?x=1&amp;y</path>"
                                          << "domain %1" << "%1" << "/cgi?x=1&y";
        // The three pieces "a<b ", "c" and "d" are joined in document order to "a<b cd"; the blank
        // inside the CDATA section survives.
        QTest::newRow("CDATA and nested text joined") << "<domquery><![CDATA[a<b ]]>c<i>d</i></domquery>"
                                                      << "a<b cd" << "%1" << "";
        QTest::newRow("first of each name counts") << "<domquery>one</domquery><domquery>two</domquery>"
                                                   << "one" << "%1" << "";
    }

    void textChildren()
    {
        QFETCH(QString, children);
        const auto config = fixture.load(ConfigFixture::list(
            QStringLiteral("<server exactname=\"w\" type=\"whois\">%1</server>").arg(children)));
        const ServerRecord *r = config->serverForName(QStringLiteral("w"));
        QVERIFY(r);
        QTEST(r->domQuery, "domQuery");
        QTEST(r->handleQuery, "handleQuery");
        QTEST(r->path, "path");
    }

    void listText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");

        // Each line is trimmed, then loses its first and last character, whatever they are: "
        // #\.de#" becomes "\.de" just as "|\.uk|" becomes "\.uk".
        QTest::newRow("delimiters dropped, order kept") << "|\\.uk|\n  #\\.de#\n" << QStringList{"\\.uk", "\\.de"};
        QTest::newRow("carriage returns trimmed") << "|a|\r\n|b|\r\n" << QStringList{"a", "b"};
        QTest::newRow("blank lines skipped") << "\n   \n|a|\n\n" << QStringList{"a"};
        // A single character is both the first and the last one, so nothing remains; the entry is
        // still kept, unlike a blank line.
        QTest::newRow("one character gives an empty entry") << "|\n" << QStringList{""};
        QTest::newRow("two delimiters give an empty entry") << "||" << QStringList{""};
        // Only the space outside the delimiters goes: " | a b | " is trimmed to "| a b |" and then
        // cut to " a b ".
        QTest::newRow("inner white space kept") << " | a b | " << QStringList{" a b "};
    }

    // Runs one text through two places that share the format, the trashmasks of a server and the
    // notfoundmasks of the whole list, and expects the same entries from both.
    void listText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        // An empty no-match pattern is reported when it is skipped. The expectation is set only
        // for rows with such an entry, since Qt Test fails a test whose expected message never
        // comes.
        if (entries.contains(QString()))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("skipping no-match pattern \"\"")));
        // An XML parser turns a literal CR LF into LF, so the carriage return has to be written as
        // a character reference to reach the code that trims it.
        QString escaped = text;
        escaped.replace(QLatin1String("\r"), QLatin1String("&#13;"));
        const auto config = fixture.load(ConfigFixture::list(
            QStringLiteral("<server exactname=\"w\" type=\"whois\"><trashmasks>%1</trashmasks></server>").arg(escaped),
            QString(), QStringLiteral("<notfoundmasks>%1</notfoundmasks>").arg(escaped)));
        const ServerRecord *r = config->serverForName(QStringLiteral("w"));
        QVERIFY(r);
        QTEST(r->trashMasks, "entries");
        // The list returned here is the raw one, with empty entries still in it; skipping them
        // affects the matching only.
        QTEST(config->notFoundMaskList(), "entries");
        // The no-match patterns are sifted when the first answer is checked.
        QVERIFY(!config->isNotFoundAnswer(QStringLiteral("x")));
    }

    void documentRules()
    {
        // Root of another name; masks listed before exact servers in the file;
        // a second "exactservers" ignored; a later exact server of the same name
        // replaces the earlier one.
        const QString xml = QStringLiteral(
            "<anything><templservers>"
            "<server regexname=\"m\\..*\" exactname=\"both.example\" type=\"whois\"/>"
            "<server exactname=\"only-exact-under-masks\" type=\"whois\"/>"
            "<server regexname=\"sup\\..*\" type=\"rwhois\" superserver=\"TRUE\"/>"
            "</templservers><exactservers>"
            "<server exactname=\"dup\" type=\"whois\" superserver=\"true\"><domquery>first</domquery></server>"
            "<server regexname=\"no-exactname\" type=\"whois\"/>"
            "<server exactname=\"dup\" type=\"whois\"><domquery>second</domquery></server>"
            "</exactservers><exactservers><server exactname=\"ignored\" type=\"whois\"/></exactservers>"
            "</anything>");
        const auto config = fixture.load(xml);
        QVERIFY(config->isLoaded());
        // Only "dup" is left: its two entries share one place, the server without an exactname is
        // left out, and the second section isn't read.
        QCOMPARE(config->exactServerMap().size(), size_t(1));
        QCOMPARE(config->serverForName(QStringLiteral("dup"))->domQuery, QStringLiteral("second"));
        QVERIFY(!config->serverForName(QStringLiteral("ignored")));
        // Both names under templservers: the exact name, kept among the masks.
        QCOMPARE(config->maskServerList().size(), size_t(2));
        QCOMPARE(config->maskServerList().front()->name, QStringLiteral("both.example"));
        QVERIFY(config->maskServerList().front()->isExact);
        // Mask servers are read after exact servers, so the marked mask wins.
        const ServerRecord *super = ServerSettings::fallbackServer(*config);
        QVERIFY(super);
        QCOMPARE(super->name, QStringLiteral("sup\\..*"));
        // The root has no datetime attribute, so the fixed fallback date applies.
        QCOMPARE(config->date(), QDateTime(QDate(1975, 1, 10), QTime(12, 20)));
    }

    // The second "dup" takes the place of the first in the map, but the first was marked as
    // superserver and the second isn't. The marked record must outlive its removal from the map,
    // or fallbackServer would return a dangling pointer.
    void replacedSuperServerStaysValid()
    {
        const auto config = fixture.load(ConfigFixture::list(QStringLiteral(
            "<server exactname=\"dup\" type=\"whois\" superserver=\"true\"><domquery>first</domquery></server>"
            "<server exactname=\"dup\" type=\"whois\"><domquery>second</domquery></server>")));
        const ServerRecord *super = ServerSettings::fallbackServer(*config);
        QVERIFY(super);
        QCOMPARE(super->domQuery, QStringLiteral("first"));
    }

    void listDate_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QDateTime>("date");
        QTest::newRow("given") << "datetime=\"2024-03-01 10:30\"" << QDateTime(QDate(2024, 3, 1), QTime(10, 30));
        // The fallback date lies before that of any real list, so an undated list loses a
        // comparison by age.
        QTest::newRow("absent") << "" << QDateTime(QDate(1975, 1, 10), QTime(12, 20));
        QTest::newRow("unparsable") << "datetime=\"yesterday\"" << QDateTime(QDate(1975, 1, 10), QTime(12, 20));
        // A date must exist in the calendar and isn't rolled over: February 30 doesn't become
        // March 1.
        QTest::newRow("no such day") << "datetime=\"2024-02-30 10:30\"" << QDateTime(QDate(1975, 1, 10), QTime(12, 20));
        QTest::newRow("no such hour") << "datetime=\"2024-03-01 24:30\"" << QDateTime(QDate(1975, 1, 10), QTime(12, 20));
        // The whole value has to fit "yyyy-MM-dd hh:mm"; neither added seconds nor a T as
        // separator is tolerated.
        QTest::newRow("seconds too") << "datetime=\"2024-03-01 10:30:15\"" << QDateTime(QDate(1975, 1, 10), QTime(12, 20));
        QTest::newRow("ISO T between") << "datetime=\"2024-03-01T10:30\"" << QDateTime(QDate(1975, 1, 10), QTime(12, 20));
    }

    void listDate()
    {
        QFETCH(QString, attribute);
        const auto config = fixture.load(QStringLiteral("<orvalisconfig %1/>").arg(attribute));
        // An unreadable date alone is no reason to refuse the list.
        QVERIFY(config->isLoaded());
        QTEST(config->date(), "date");
    }

    void refusedDocuments_data()
    {
        QTest::addColumn<QByteArray>("data");
        // Each entity from b to l consists of ten references to the one before, so the eleven
        // steps make &l; stand for 10^11 copies of the text of a. A parser that expanded it would
        // run out of memory, so the document has to be refused before that.
        QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\">";
        for (int i = 1; i < 12; ++i)
            laughs += QStringLiteral("<!ENTITY %1 \"&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;\">")
                          .arg(QChar('a' + i))
                          .arg(QChar('a' + i - 1))
                          .toLatin1();
        laughs += "]><orvalisconfig><notfoundmasks>&l;</notfoundmasks></orvalisconfig>";
        QTest::newRow("entity expansion") << laughs;
        // Declares no entity at all: the document type by itself is enough for a refusal.
        QTest::newRow("plain document type") << QByteArray("<!DOCTYPE orvalisconfig><orvalisconfig/>");
        QTest::newRow("malformed") << QByteArray("<orvalisconfig><exactservers></orvalisconfig>");
        QTest::newRow("undeclared entity") << QByteArray("<orvalisconfig>&x;</orvalisconfig>");
        // 200000 open elements, balanced and well-formed, so nothing but a limit on depth can
        // refuse them. Code that descends recursively would overflow its stack here.
        QTest::newRow("deep nesting") << QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000);
        // The blanks alone fill the permitted size, and the two tags push the file just beyond it.
        // The content would otherwise be acceptable.
        QTest::newRow("oversized") << QByteArray("<orvalisconfig>")
                                          + QByteArray(ServerListDocument::maxFileSize, ' ')
                                          + QByteArray("</orvalisconfig>");
        QTest::newRow("empty") << QByteArray();
    }

    void refusedDocuments()
    {
        QFETCH(QByteArray, data);
        QString error;
        // A refusal gives a null list, not an empty one, and explains itself in the error text.
        QVERIFY(!ServerList::read(fixture.writeBytes(data), &error));
        QVERIFY(!error.isEmpty());
        // The same refusal for the DOM entry point the updater uses.
        QDomDocument doc;
        QVERIFY(!ServerListDocument::parse(data, doc));
    }

    // Reads the same path twice, broken and then repaired. A failure must not be remembered for
    // the path, or a list mended on disk would stay unusable.
    void failedReadIsRetried()
    {
        const QString path = fixture.writeBytes("<orvalisconfig><broken");
        QVERIFY(!ServerList::read(path));
        QFile file(path);
        // WriteOnly truncates, so nothing of the broken content is left behind the new one.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ConfigFixture::list(QStringLiteral("<server exactname=\"w\" type=\"whois\"/>")).toUtf8());
        // Writes are buffered; without closing, the read below could see an empty or partial file.
        file.close();
        const std::shared_ptr<const ServerList> list = ServerList::read(path);
        QVERIFY(list);
        QVERIFY(list->serverForName(QStringLiteral("w")));
    }

    // The streaming reader gives the records a DOM of the file gives.
    void streamMatchesDom_data()
    {
        QTest::addColumn<QString>("xml");
        // Gathers the spots where a streaming reader easily drifts from a DOM: text that is only
        // white space, text split by a comment, CDATA or a processing instruction, nested
        // elements, padded or signed numbers, unknown elements, and servers with both names or
        // with the wrong one for their section.
        QTest::newRow("odd text") << ConfigFixture::list(QStringLiteral(
            "<server exactname=\"a\" type=\"whois\" port=\" 44 \"><domquery>  </domquery>"
            "<handlequery> x <!-- c --> y </handlequery><path><![CDATA[ ]]></path>"
            "<prestrip>a &amp; b<?pi x?> c</prestrip><ipadjustment><b> </b>z</ipadjustment>"
            "<domains>\n |\\.a|\n |b| </domains><other>ignored</other></server>"
            "<server exactname=\"b\" regexname=\"r\" type=\"rwhois\" truncdomain=\"+3\"/>"
            "<skipped/><server regexname=\"only-regex\" type=\"whois\"/>"),
            QStringLiteral("<server regexname=\"m.*\" type=\"httpget\" stripHtml=\"stupid\"/>"
                           "<server exactname=\"e\" regexname=\"e2\" type=\"whois\"/>"));
        // Adds volume to the handpicked cases, with many servers in both sections.
        QTest::newRow("generated list") << ServerListGenerator(5).generate(200, 10);
    }

    // Parses the same text both ways and compares the records. Both sides share
    // ServerListRecords::build, so a difference points at how the elements were collected, not at
    // how their values were interpreted.
    void streamMatchesDom()
    {
        QFETCH(QString, xml);
        const auto streamed = fixture.load(xml);
        QVERIFY(streamed->isLoaded());

        QDomDocument doc;
        QVERIFY(ServerListDocument::parse(xml.toUtf8(), doc));
        const QDomElement root = doc.documentElement();
        // firstChildElement takes the first section of that name, in line with the reader ignoring
        // a repeated one.
        const std::map<QString, ServerRecord> exact =
            domRecords(root.firstChildElement(QStringLiteral("exactservers")), QStringLiteral("exactname"));
        const std::map<QString, ServerRecord> masks =
            domRecords(root.firstChildElement(QStringLiteral("templservers")), QStringLiteral("regexname"));

        // With equal sizes, finding each DOM record in the streamed map proves that neither side
        // has an extra one.
        QCOMPARE(streamed->exactServerMap().size(), exact.size());
        for (const auto &[name, record] : exact) {
            const auto it = streamed->exactServerMap().find(name);
            QVERIFY(it != streamed->exactServerMap().end());
            QVERIFY2(*it->second == record, qPrintable(name));
        }
        // Also guards the indexing below, which would otherwise run past the end if the reader had
        // dropped a mask.
        QCOMPARE(streamed->maskServerList().size(), masks.size());
        // The key is the padded position, and toUInt reads it as decimal despite the zeros:
        // "000012" gives 12.
        for (const auto &[position, record] : masks)
            QVERIFY(*streamed->maskServerList()[position.toUInt()] == record);
    }

    void badPatternsNeverMatchEverything()
    {
        // Registered ahead of time, since these warnings come with the first isNotFoundAnswer and
        // not while loading. Each call covers one message and fails the test if that message never
        // appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("skipping no-match pattern \"\"")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("skipping no-match pattern \"a\\*\"")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("invalid no-match pattern")));
        const auto config = fixture.load(ConfigFixture::list(
            QStringLiteral("<server exactname=\"bad\" type=\"whois\"><domains>|(|\n|[|</domains>"
                           "<handles>|(|</handles></server>"
                           "<server exactname=\"good\" type=\"whois\"><domains>|\\.uk|</domains></server>"),
            QString(), QStringLiteral("<notfoundmasks>||\n|a*|\n|(|\n|No match|</notfoundmasks>")));
        // Twice, as the "bad" server has two patterns that don't compile, "(" and "[".
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("invalid domain pattern")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("invalid domain pattern")));
        // The server with the broken patterns comes first in the file and must neither match nor
        // end the search before "good" is tried.
        QCOMPARE(config->serverForDomainName(QStringLiteral("x.uk"), false, false)->name, QStringLiteral("good"));
        QVERIFY(!config->serverForDomainName(QStringLiteral("x.de"), false, false));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("invalid handle pattern")));
        // The handle is the very text of the broken pattern: it must not be compared literally as
        // a fallback either.
        QVERIFY(!config->serverForHandle(QStringLiteral("("), false));
        // "", "a*" would be found in every answer; "(" does not compile.
        QVERIFY(!config->isNotFoundAnswer({QStringLiteral("Domain: example.com")}));
        // The remaining pattern "No match" still works beside the skipped ones, and without regard
        // to case.
        QVERIFY(config->isNotFoundAnswer({QStringLiteral("no MATCH for example.com")}));
    }

    void abandonedMatchDisablesPattern()
    {
        // The nested repetition can divide a run of word characters in exponentially many ways,
        // and it tries them all when the end doesn't fit.
        const auto config = fixture.load(ConfigFixture::list(
            QString(), QString(), QStringLiteral("<notfoundmasks>|(\\w+\\s?)+$|\n|^NOT FOUND|</notfoundmasks>")));
        // The closing "!" keeps $ from matching after the letters, which forces the backtracking
        // until the regex engine's limit stops it.
        const QString answer = QString(30000, QLatin1Char('a')) + QLatin1Char('!');
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("exceeded the matching limit")));
        // A match given up counts as no match, so the answer is treated as a real one.
        QVERIFY(!config->isNotFoundAnswer(answer));
        // Disabled from now on: no second attempt, no second warning, and the
        // other patterns still work.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QVERIFY(!config->isNotFoundAnswer(answer));
        QVERIFY(config->isNotFoundAnswer({QStringLiteral("NOT FOUND")}));
    }

    // Long answers are searched window by window: a phrase anywhere is found,
    // across a window's end too, and a pattern slow at every position gives
    // up at its deadline instead of holding the request for minutes.
    void notFoundInLongAnswers_data()
    {
        const QString line = QStringLiteral("Name: x\n");
        // The line has 8 characters, so the filler comes to about 40 windows, enough to make the
        // search move on many times.
        const QString filler = line.repeated(WindowedSearch::windowChars / line.size() * 40);
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("notFound");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("budgetMs");
        const int real = ListPattern::searchBudgetMs;
        QTest::newRow("phrase at the end") << filler + QStringLiteral("No match for x\n") << true << "" << real;
        // The phrase starts 4 characters before the window's end: "No m" lies in the first window
        // and "atch for" beyond it. It is found only if neighbouring windows overlap or a match
        // may run on.
        QTest::newRow("phrase across a window's end")
            << filler.left(WindowedSearch::windowChars - 4) + QStringLiteral("No match for x\n")
            << true << "" << real;
        QTest::newRow("no phrase") << filler << false << "" << real;
        // "^Nothing here" refers to the start of the whole answer. Neither the start of a later
        // window nor that of a line may satisfy it.
        QTest::newRow("phrase anchored to the start, found further on")
            << filler + QStringLiteral("Nothing here\n") << false << "" << real;
        // 22 characters by 60000 lines make 1320000. A run of 21 letters can be split into ones
        // and twos in 17711 ways, so (a|aa)+$ costs much at each line without hitting the engine's
        // limit for a single match; only the total time can stop it.
        const QString slow = QString(21, QLatin1Char('a')).append(QLatin1Char('\n')).repeated(60000);
        // The budget is lowered here; the hostile-server tests keep a search at the real one.
        QTest::newRow("slow at every position") << slow << false << "ran out of time" << 500;
    }

    void notFoundInLongAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, notFound);
        QFETCH(QString, warning);
        QFETCH(int, budgetMs);
        // The slow pattern stands first, so the other rows also show that it doesn't keep the
        // later patterns from being tried.
        const auto config = fixture.load(ConfigFixture::list(
            QString(), QString(), QStringLiteral("<notfoundmasks>|(a|aa)+$|\n|No match for|\n|^Nothing here|</notfoundmasks>")));
        // Set only for the row that runs out of time, because an expected message that fails to
        // appear is itself a failure.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        // Started after loading, so that only the search is measured against the budget.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(config->isNotFoundAnswer(answer, budgetMs), notFound);
        // Given up at the deadline, with room for a slow machine.
        QVERIFY(clock.elapsed() < budgetMs + 3000);
    }
};

// As the class lives in this .cpp file, its moc output must be included after it.
KESTOVA_TEST_MAIN(tst_serverlistreader)
#include "tst_serverlistreader.moc"
