// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/QWhoisRequestForm.h"

#include "common/AppSettings.h"
#include "common/ServerAddress.h"
#include "query/GuiSettings.h"
#include "config/orvalisConfig.h"
#include "query/MarkupBudget.h"
#include "query/WorkerReport.h"
#include "query/whoisThread.h"
#include "facts/AnswerFacts.h"
#include "query/FactsCard.h"
#include "query/LookupVerdictText.h"
#include "query/AnswerBodyWriter.h"
#include "query/AnswerLinks.h"
#include "query/ExportDialogs.h"
#include "store/CachedLookupRunner.h"
#include "store/QueryHistory.h"
#include "store/StoreConnection.h"
#include "ui_QWhoisRequestForm.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QStringListModel>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

// Plain text of a long answer is shown as several body tables of about this
// size, appended one after another: Qt lays out a table in one go, so one
// table holding a whole long answer would freeze the window.
constexpr qsizetype answerPieceSize = 32 * 1024;

// Cuts at a paragraph break (exactly two line feeds, which the HTML turns into
// a paragraph end anyway), else at a line break, else anywhere.
QStringList splitLongAnswer(const QString &text)
{
    // A text of up to 65,536 characters comes back whole. One of 100,000 without line breaks is
    // cut at 32,768 and 65,536, leaving 34,464 for the last piece. Each cut lies at least
    // answerPieceSize past the start, so the loop always advances, and the last piece is never
    // empty.
    QStringList pieces;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (size - start > 2 * answerPieceSize) {
        const qsizetype from = start + answerPieceSize;
        const qsizetype limit = start + 2 * answerPieceSize;
        qsizetype cut = -1;
        qsizetype next = -1;
        // Searched within the window only, so a text without breaks stays linear.
        const QStringView window = QStringView(text).mid(from, limit - from);
        for (qsizetype found = window.indexOf(u"\n\n"); found >= 0;
             found = window.indexOf(u"\n\n", found + 1)) {
            const qsizetype at = from + found;
            // In a run of three line feeds the first match has a third one behind it and the
            // second has one in front, so neither qualifies. Cutting there would drop two of them
            // and change the number of blank lines. Looking at at - 1 is valid because the window
            // starts well past the beginning of the text.
            const bool alone = (at + 2 >= size || text.at(at + 2) != QLatin1Char('\n'))
                && text.at(at - 1) != QLatin1Char('\n');
            if (alone) {
                cut = at;
                next = at + 2;
                break;
            }
        }
        if (cut < 0) {
            // The line feed itself is dropped, as the border between two tables takes its place.
            // With no line feed in the window either, nothing is dropped and the next piece starts
            // right at the cut.
            const qsizetype line = window.indexOf(QLatin1Char('\n'));
            if (line >= 0) {
                cut = from + line;
                next = cut + 1;
            } else {
                cut = next = from;
            }
        }
        pieces << text.mid(start, cut - start);
        start = next;
    }
    pieces << text.mid(start);
    return pieces;
}

// Where the last file went, as the settings keep it for every window; the
// Desktop (else the home folder) until then or once that folder is gone.
QString saveStartFolder()
{
    const QString last = AppSettings::stringValue(AppSettings::SaveFolder);
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return QDir::homePath();
}

} // namespace

// The worker is made without a parent because the destructor lets it go with release() and it may
// outlive the form. A parent would delete it along with the form and have to wait for its run.
QWhoisRequestForm::QWhoisRequestForm(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_QWhoisRequestFormClass>())
    , worker(new whoisThread)
{
    ui->setupUi(this);
    ui->splitter->setSizes({400, 100});
    ui->answerTextBrowser->setOpenExternalLinks(true);
    // Text of scripts that need no shaping is laid out without it, several
    // times faster for long answers; scripts that need shaping still get it.
    QFont answerFont = ui->answerTextBrowser->font();
    answerFont.setStyleStrategy(QFont::PreferNoShaping);
    ui->answerTextBrowser->setFont(answerFont);
    answerAppender.setView(ui->answerTextBrowser);
    factsCard = new FactsCard(ui->answerTextBrowser->parentWidget());
    if (auto *box = qobject_cast<QBoxLayout *>(ui->answerTextBrowser->parentWidget()->layout()))
        box->insertWidget(0, factsCard);

    updateColorConfig();

    // Both setters mark their size as set, which makes changeEvent() ignore font changes. The
    // starting sizes are not a choice of the user, so the two flags are cleared again right after.
    setUIFontSize(font().pointSizeF());
    setOutputFontSize(font().pointSizeF());
    uiFontSizeSet = false;
    outputFontSizeSet = false;

    // Answers come from the cache when it has them young enough, and every
    // request goes into the history the query box completes from.
    worker->setLookupRunner(std::make_shared<CachedLookupRunner>());
    // The model must exist before reloadHistory() fills it. The completer keeps using this same
    // model, so later reloads reach it without being set again.
    historyModel = new QStringListModel(this);
    auto *completer = new QCompleter(historyModel, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    ui->queryCombo->setCompleter(completer);
    reloadHistory();

    QStringList servers;
    worker->getWhoisServersList(servers, false);
    // Filled before connectServerInsertion(true) below: with the connection in place every listed
    // server would be taken for one the user had typed and be registered again.
    setServers(servers);

    // The query box takes the keyboard whenever the form is given it.
    setFocusProxy(ui->queryCombo);
    orderTabStops();

    // A combo box reports typing through editTextChanged, so the slot's name alone would not
    // connect it, and it is connected by hand.
    connect(ui->queryCombo, &QComboBox::editTextChanged, this,
            &QWhoisRequestForm::on_queryCombo_textChanged);
    // The Return key goes through the button, so it does nothing while the button is disabled, as
    // during a running request.
    connect(ui->queryCombo->lineEdit(), &QLineEdit::returnPressed, ui->pb_Go, &QPushButton::click);
    connect(ui->serverCombo->lineEdit(), &QLineEdit::returnPressed, ui->pb_Go, &QPushButton::click);
    connect(worker, &whoisThread::reported, this, &QWhoisRequestForm::workerReported);
    connect(qApp, &QApplication::focusChanged, this, &QWhoisRequestForm::internalFocusChangedHandler);
    connectServerInsertion(true);
    connect(&signalProvider, &QGlobalWhoisSignalProvider::serversListChanged, this,
            &QWhoisRequestForm::serversListChangedHandler);
    connect(&signalProvider, &QGlobalWhoisSignalProvider::fallbackExclusiveChanged, this,
            &QWhoisRequestForm::fallbackExclusiveChanged);
    connect(&signalProvider, &QGlobalWhoisSignalProvider::fallbackHostChanged, this,
            &QWhoisRequestForm::fallbackHostChanged);
    connect(&signalProvider, &QGlobalWhoisSignalProvider::colorsWasChanged, this,
            &QWhoisRequestForm::updateColorConfig);

    // The same state fallbackExclusiveChanged() sets up later; its signal only tells of changes,
    // so the starting state has to be applied here.
    if (orvalisConfig::isFallbackExcusive()) {
        selectFallbackServer();
        ui->serverCombo->setEnabled(false);
    }
}

QWhoisRequestForm::~QWhoisRequestForm()
{
    // A request still inside the system resolver is left to end on its own:
    // the window closes at once.
    worker->release();
    // Destroying the child views moves the focus; the application must not
    // call back into this half-destroyed form while that happens.
    disconnect(qApp, &QApplication::focusChanged, this, &QWhoisRequestForm::internalFocusChangedHandler);
}

// This text is what tells smart resolution from a server name: serverFromText() compares with it
// and serversListChangedHandler() puts it back as the first row. A different context or spelling
// would make the chooser's first item be parsed as an address.
QString QWhoisRequestForm::smartName()
{
    // Spelled as the designer form spells the first item of the chooser.
    return QCoreApplication::translate("QWhoisRequestFormClass", "Smart (Automatic)");
}

// A row inserted while this is on counts as a server the user typed. It has to be off whenever the
// form fills the chooser itself.
void QWhoisRequestForm::connectServerInsertion(bool on)
{
    QAbstractItemModel *model = ui->serverCombo->model();
    if (on)
        connect(model, &QAbstractItemModel::rowsInserted, this, &QWhoisRequestForm::newServerInserted);
    else
        disconnect(model, &QAbstractItemModel::rowsInserted, this,
                   &QWhoisRequestForm::newServerInserted);
}

void QWhoisRequestForm::on_queryCombo_textChanged(QString text)
{
    // startRequest() has disabled the button and whoisFinished() enables it again; typing in
    // between must not.
    if (requestRunning)
        return;
    ui->pb_Go->setEnabled(!text.isEmpty() && !ui->serverCombo->currentText().isEmpty());
}

void QWhoisRequestForm::on_pb_Go_clicked()
{
    // Shift with Go asks the network even when an answer is stored.
    startRequest(QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)
                     ? LookupRequest::Source::Network
                     : LookupRequest::Source::CacheOrNetwork);
}

void QWhoisRequestForm::reopen(const QString &query, const QString &target)
{
    // A request under way is not replaced; the call is then dropped, leaving both boxes as they
    // are.
    if (requestRunning)
        return;
    if (target.isEmpty())
        ui->serverCombo->setCurrentIndex(0);
    else
        ui->serverCombo->setEditText(target);
    ui->queryCombo->setEditText(query);
    // Called directly rather than by a click on the button, whose handler would choose between the
    // cache and the network by the Shift key.
    startRequest(LookupRequest::Source::Cache);
}

void QWhoisRequestForm::reloadHistory()
{
    // Runs at construction and after each finished request, so the completer also offers what was
    // asked in this session.
    StoreConnection store;
    historyModel->setStringList(QueryHistory(store).queries(500));
}

void QWhoisRequestForm::startRequest(LookupRequest::Source source)
{
    const QString query = ui->queryCombo->currentText();
    const ServerChoice server = serverFromText(ui->serverCombo->currentText());
    // A bad address only adds a log line. The answer on show stays, and no running state is set
    // that a Finished report would have to end.
    if (!server.error.isEmpty()) {
        whoisMessage(server.error.toHtmlEscaped());
        return;
    }
    // Before the view is emptied: pieces of the last answer may still be waiting, and they would
    // otherwise be written into the new one.
    answerAppender.clear();
    ui->answerTextBrowser->clear();
    ui->rawTextBrowser->clear();
    factsCard->clearFacts();
    // Without this a request that ends without a result would announce the verdict of the one
    // before it.
    m_lastResult.reset();
    answerShown = false;
    // Set before requestStarted() goes out and before the hand-over, so that a slot which calls
    // back into the form already finds the request running.
    requestRunning = true;
    ui->pb_Go->setEnabled(false);
    emit requestStarted();

    worker->whoisQuery(server.host, server.port, query, source);
    // The synopsis asks the network itself: a reopened answer goes without it.
    if (source == LookupRequest::Source::Cache)
        resetSynopsis(tr("The synopsis asks the network, so it is not made for an answer reopened from the history."));
    else
        startSynopsis(query);
}

void QWhoisRequestForm::stopRequest()
{
    // The running state is not cleared here. A stopped request still sends its Finished report,
    // and whoisFinished() clears it then. The synopsis runs apart from the request, so it is told
    // to stop in either case.
    if (requestRunning)
        worker->stopRequests();
    ui->synopsisGenerator->stopSynopsisGeneration();
}

// An empty host with port 0 asks the worker for smart resolution. A failed parse leaves the host
// empty too, so a caller has to look at the error first, as startRequest() does.
QWhoisRequestForm::ServerChoice QWhoisRequestForm::serverFromText(const QString &text)
{
    if (text == smartName())
        return {QString(), 0, QString()};
    ServerChoice choice;
    // 43 is the standard WHOIS port.
    if (const std::optional<ServerAddress> address = ServerAddress::parse(text, 43, &choice.error)) {
        choice.host = address->host;
        choice.port = address->port;
    }
    return choice;
}

void QWhoisRequestForm::smartRequest(QString text)
{
    ui->serverCombo->setCurrentIndex(0);
    ui->queryCombo->setEditText(text);
    // Setting the text has just run on_queryCombo_textChanged(), so the button is enabled by now
    // unless the text is empty or a request is running; in those cases the click does nothing.
    // Shift held down counts here as it does for a real click.
    ui->pb_Go->click();
}

void QWhoisRequestForm::workerReported(const WorkerReport &report)
{
    using Kind = WorkerReport::Kind;
    switch (report.kind) {
    case Kind::LogLine: whoisMessage(report.text); break;
    case Kind::AskingServer: Q_EMIT askingServer(report.server); break;
    case Kind::ServerAskedToWait: Q_EMIT serverAskedToWait(report.server, report.number); break;
    case Kind::Answer: whoisAnswerChunk(report.server, report.text); break;
    case Kind::Raw: whoisRawChunk(report.text); break;
    // Handled before the Finished report, so whoisFinished() finds the result already stored.
    case Kind::LookupEnded: whoisLookupEnded(report.result); break;
    // The verdict and its words came with the lookup's result.
    case Kind::Failed: break;
    case Kind::Finished: whoisFinished(); break;
    }
}

// The message is taken as HTML and goes in unescaped. Whoever passes plain text has to escape it
// first, as startRequest() does with its error.
void QWhoisRequestForm::whoisMessage(QString msg)
{
    const QString size = QString::number(ui->logTextBrowser->fontPointSize());
    // Both values are given to one arg() call, which fills the places in a single pass. Chained
    // calls would also replace a "%2" that happened to be in the text put in first.
    ui->logTextBrowser->append(tr("<span style=\"font-size: %1pt\">%2</span>").arg(size, msg));
}

void QWhoisRequestForm::whoisAnswerChunk(QString servName, const QString &text)
{
    // Tells whoisLookupEnded() that the view has content, so it adds no "No answer" chunk.
    answerShown = true;
    answerAppender.append(
        tr("<table width=\"100%\" bgcolor=\"%1\" style=\"%2 color: %3;\"><tr><td align=\"center\">%4</td></tr></table>")
            .arg(chunkHeaderBG.name(), chunkHeaderStyle, chunkHeaderFG.name(), servName.toHtmlEscaped()));
    // Markup too deep or too large for the HTML reader is shown as text.
    if (Qt::mightBeRichText(text) && MarkupBudget::fitsRendering(text)) {
        answerAppender.append(text);
        return;
    }
    // The limit is the one below which splitLongAnswer() would return a single piece. Such a table
    // goes in at once if nothing is waiting; longer answers are always queued.
    if (text.size() <= 2 * answerPieceSize) {
        answerAppender.append(bodyTable(text));
        return;
    }
    // All pieces go in with the layout held, the view staying where it is.
    for (const QString &piece : splitLongAnswer(text))
        answerAppender.appendLater(bodyTable(piece));
}

// Tables are written straight into the document; the colours and styles are
// those of now, not of when the piece goes in.
ProgressiveAppender::Writer QWhoisRequestForm::bodyTable(const QString &plain)
{
    // Copies are taken because the returned writer may run on a later turn of the event loop,
    // after updateColorConfig() has changed the members.
    const QString style = chunkContentStyle;
    const QString bg = chunkContentBG.name();
    const QString fg = chunkContentFG.name();
    const auto tableHtml = [style, bg, fg](const QString &html) {
        return tr("<table width=\"100%\" bgcolor=\"%1\" style=\"%2 color: %3;\"><tr><td>%4</td></tr></table>")
            .arg(bg, style, fg, html);
    };
    // Built on first use and shared by all pieces until updateColorConfig() drops it. Pieces
    // already queued hold a reference of their own, so they keep the writer with the colours they
    // were made with.
    if (!bodyWriter) {
        bodyWriter = std::make_shared<const AnswerBodyWriter>(
            [tableHtml, style](const QString &text) { return tableHtml(my_convertFromPlainText(text, style)); });
    }
    // Everything is captured by value, as the caller's text may be gone when the piece's turn
    // comes. If the writer returns false, the same table goes in as HTML instead.
    return [writer = bodyWriter, tableHtml, style, plain](QTextCursor &cursor) {
        if (!writer->write(cursor, plain))
            cursor.insertHtml(tableHtml(my_convertFromPlainText(plain, style)));
    };
}

void QWhoisRequestForm::whoisRawChunk(const QString &chunk)
{
    // A cursor of its own leaves the user's selection in the view alone. insertText() takes markup
    // in the answer literally, and no break is added, so chunks join exactly as they arrived.
    QTextCursor cursor(ui->rawTextBrowser->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(chunk);
}

void QWhoisRequestForm::whoisFinished()
{
    // Cleared before the signals go out, so a slot of requestEnded() can start the next request.
    // If it does, startRequest() resets the stored result and the old verdict is not announced.
    requestRunning = false;
    ui->pb_Go->setEnabled(true);
    reloadHistory();
    emit requestEnded();
    if (m_lastResult)
        emit verdictReady(LookupVerdictText::statusLine(*m_lastResult));
}

void QWhoisRequestForm::whoisLookupEnded(const LookupResult &result)
{
    m_lastResult = result;
    // The day is taken in UTC, so the facts read the same whatever time zone the desktop is set
    // to.
    if (result.answerFacts)
        factsCard->showFacts(*result.answerFacts, QDateTime::currentDateTimeUtc().date());
    if (answerShown) {
        // The note goes in as one more chunk and so lands below the answer, even when pieces of
        // that are still queued.
        if (result.cut)
            whoisAnswerChunk(tr("Answer cut"), LookupVerdictText::cutText());
        return;
    }
    // Empty words mean there is nothing to explain, and the view stays empty.
    const QString words = LookupVerdictText::noAnswerText(result);
    if (!words.isEmpty())
        whoisAnswerChunk(tr("No answer"), words);
}

QString QWhoisRequestForm::paragraphTag(const QString &style)
{
    return style.isEmpty() ? QStringLiteral("<p>") : QStringLiteral("<p style=\"%1\">").arg(style);
}

namespace {

// Characters the plain-text conversion writes as something else.
bool needsRewriting(QChar c)
{
    // This must name exactly the characters that have a branch of their own in
    // my_convertFromPlainText(). One missing here would be copied unescaped within a run. One
    // listed here without a branch would give a run of length zero, and the loop there would never
    // move on.
    return c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QLatin1Char('<') || c == QLatin1Char('>')
        || c == QLatin1Char('&') || c.isSpace();
}

} // namespace

QString QWhoisRequestForm::my_convertFromPlainText(const QString &plain, QString style)
{
    const QString openTag = paragraphTag(style);
    QString html;
    // Only an estimate that saves reallocations; a text with many spaces, each written as six
    // characters, still grows past it.
    html.reserve(plain.size() * 2 + openTag.size() + 8);
    html += openTag;
    qsizetype col = 0;
    const qsizetype size = plain.size();
    for (qsizetype i = 0; i < size;) {
        const QChar c = plain.at(i);
        if (c == QLatin1Char('\n')) {
            qsizetype n = 0;
            while (i < size && plain.at(i) == QLatin1Char('\n')) {
                ++n;
                ++i;
            }
            // One line feed is a line break. Two end the paragraph and open the next. Each further
            // one adds an empty line between them: four give an end tag, two breaks and a new
            // start tag.
            if (n == 1) {
                html += QLatin1String("<br>\n");
            } else {
                html += QLatin1String("</p>\n");
                for (qsizetype k = 0; k < n - 2; ++k)
                    html += QLatin1String("<br>\n");
                html += openTag;
            }
            col = 0;
            continue;
        }
        if (c == QLatin1Char('\t')) {
            html += QLatin1String("&nbsp;");
            ++col;
            while (col % 8 != 0) {
                html += QLatin1String("&nbsp;");
                ++col;
            }
        } else if (c.isSpace()) {
            // HTML folds a run of spaces into one, which would ruin the columns and indents of
            // WHOIS answers, so each space becomes one that is kept.
            html += QLatin1String("&nbsp;");
        } else if (c == QLatin1Char('<')) {
            html += QLatin1String("&lt;");
        } else if (c == QLatin1Char('>')) {
            html += QLatin1String("&gt;");
        } else if (c == QLatin1Char('&')) {
            html += QLatin1String("&amp;");
        } else {
            // A run of characters that stand for themselves goes over at once.
            const qsizetype start = i;
            while (i < size && !needsRewriting(plain.at(i)))
                ++i;
            html += QStringView(plain).mid(start, i - start);
            col += i - start;
            // The run has already moved both counters, so the steps at the end of the loop must be
            // skipped.
            continue;
        }
        ++col;
        ++i;
    }
    // The column is 0 only for an empty text or right after a line feed. The end tag is then left
    // out, which HTML lets the reader imply.
    if (col != 0)
        html += QLatin1String("</p>");

    // Links are added to the finished HTML; put in earlier, their own tags would have been escaped
    // as text.
    return AnswerLinks::added(html);
}

// Signals only when the focus crosses between a text browser and something else; a move from one
// browser to another says nothing. A null widget, as when the application loses the focus, counts
// as no browser and so turns pasting back on.
void QWhoisRequestForm::internalFocusChangedHandler(QWidget *old, QWidget *now)
{
    const bool oldIsBrowser = qobject_cast<QTextBrowser *>(old) != nullptr;
    const bool nowIsBrowser = qobject_cast<QTextBrowser *>(now) != nullptr;
    if (nowIsBrowser && !oldIsBrowser)
        emit setPasteEnabled(false);
    else if (!nowIsBrowser && oldIsBrowser)
        emit setPasteEnabled(true);
}

void QWhoisRequestForm::newServerInserted(const QModelIndex &parent, int start, int end)
{
    Q_UNUSED(parent)
    if (serverInsertionGuard)
        return;
    // While this is set serversListChangedHandler() returns at once. Otherwise a change announced
    // during addUserServer() would clear the chooser while the loop is still reading its rows.
    serverInsertionGuard = true;
    for (int row = start; row <= end; ++row)
        worker->addUserServer(ui->serverCombo->itemText(row));
    serverInsertionGuard = false;
}

void QWhoisRequestForm::serversListChangedHandler()
{
    // The form that is registering a server keeps its chooser as typed.
    if (serverInsertionGuard)
        return;
    // Read before clear() takes the text away.
    const QString current = orvalisConfig::normalizeHostName(ui->serverCombo->currentText());
    QStringList servers;
    worker->getWhoisServersList(servers, true);
    ui->serverCombo->clear();
    // clear() also removed the designer's first item, and index 0 has to stay the smart one for
    // reopen() and smartRequest().
    servers.prepend(smartName());
    connectServerInsertion(false);
    setServers(servers);
    connectServerInsertion(true);
    // findText() gives -1 for a server that is no longer listed, which leaves no row chosen.
    ui->serverCombo->setCurrentIndex(
        ui->serverCombo->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void QWhoisRequestForm::setServers(const QStringList &servers)
{
    ui->serverCombo->addItems(servers);
    // The closed chooser keeps a modest width so the query box gets the room;
    // its list opens as wide as the widest name. Measuring all of some 1,400
    // names would cost milliseconds a window: the widest is among the longest.
    constexpr int measured = 16;
    // Length in characters stands in for width in pixels, which is costly to measure. Each entry
    // holds the length first, so sorting by pairs sorts by length, and the row tells which item to
    // measure afterwards.
    QList<std::pair<qsizetype, int>> rows;
    for (int row = 0; row < ui->serverCombo->count(); ++row)
        rows.append({ui->serverCombo->itemText(row).size(), row});
    const auto top = rows.begin() + std::min<qsizetype>(measured, rows.size());
    // Only the first 16 places are put in order, longest first; lengths 9, 24 and 17 become 24,
    // 17, 9. With fewer rows than that, top is the end and all of them are measured.
    std::partial_sort(rows.begin(), top, rows.end(), std::greater<>());
    QAbstractItemView *list = ui->serverCombo->view();
    int widest = 0;
    for (auto it = rows.begin(); it != top; ++it)
        widest = std::max(widest, list->sizeHintForIndex(list->model()->index(it->second, 0)).width());
    // The scroll bar and both frame edges take their room from the list, so they are added or the
    // widest name would be cut off.
    list->setMinimumWidth(widest + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth());
}

void QWhoisRequestForm::orderTabStops()
{
    // The facts card goes into the "WhoIs" page after the designer's order was
    // set; it comes before the answer it sums up. The tab bar stands for the
    // tab widget, which as a whole would take its pages along.
    // As a node of its own the tab widget would take the keyboard a second
    // time after the log; setting its policy passes on to the bar, which
    // gets its own back.
    QTabBar *tabs = ui->tabWidget->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
    ui->tabWidget->setFocusPolicy(Qt::NoFocus);
    tabs->setFocusPolicy(Qt::TabFocus);
    QList<QWidget *> order{ui->queryCombo, ui->serverCombo, ui->pb_Go, tabs};
    for (QWidget *child : factsCard->findChildren<QWidget *>())
        if (child->focusPolicy() & Qt::TabFocus)
            order << child;
    order << ui->answerTextBrowser << ui->rawTextBrowser;
    for (QWidget *child : ui->synopsisGenerator->findChildren<QWidget *>())
        if (child->focusPolicy() & Qt::TabFocus)
            order << child;
    order << ui->logTextBrowser;
    // Each call places one widget right behind the one before it, so the pairs have to be linked
    // from first to last.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void QWhoisRequestForm::saveViewState() const
{
    AppSettings::setValue(AppSettings::LayoutSplitter, ui->splitter->saveState());
    AppSettings::setValue(AppSettings::LayoutTab, ui->tabWidget->currentIndex());
}

void QWhoisRequestForm::restoreViewState()
{
    const QByteArray split = AppSettings::value(AppSettings::LayoutSplitter).toByteArray();
    // Nothing stored yet means the sizes given in the constructor stay.
    if (!split.isEmpty())
        ui->splitter->restoreState(split);
    const int tab = AppSettings::intValue(AppSettings::LayoutTab);
    // A stored index that has no tab here is ignored rather than passed on.
    if (tab >= 0 && tab < ui->tabWidget->count())
        ui->tabWidget->setCurrentIndex(tab);
}

void QWhoisRequestForm::selectFallbackServer()
{
    const QString fallback = worker->getFullFallbackName();
    ui->serverCombo->setCurrentIndex(
        ui->serverCombo->findText(fallback, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void QWhoisRequestForm::fallbackExclusiveChanged()
{
    if (orvalisConfig::isFallbackExcusive()) {
        // The chooser is set first and then locked, so it shows the server that requests will use
        // while the user cannot change it.
        selectFallbackServer();
        ui->serverCombo->setEnabled(false);
    } else {
        ui->serverCombo->setEnabled(true);
    }
}

void QWhoisRequestForm::fallbackHostChanged()
{
    // Outside exclusive mode the chooser holds the user's own choice, which a new fallback must
    // not replace.
    if (orvalisConfig::isFallbackExcusive())
        selectFallbackServer();
}

void QWhoisRequestForm::clearAnswer()
{
    // First, or waiting pieces would fill the emptied view again. A running request is not
    // stopped, so chunks it reports later still appear.
    answerAppender.clear();
    ui->answerTextBrowser->clear();
    ui->rawTextBrowser->clear();
    factsCard->clearFacts();
    resetSynopsis(tr("A synopsis will be generated when you execute a trace."));
}

void QWhoisRequestForm::clearLog()
{
    ui->logTextBrowser->clear();
}

void QWhoisRequestForm::saveAnswer()
{
    // A long answer may still be going in piece by piece; without this the file would end where
    // the view had got to.
    answerAppender.flush();
    const int tab = ui->tabWidget->currentIndex();
    QString defaultName;
    QString filter;
    QString caption;
    switch (tab) {
    case 0:
        defaultName = QStringLiteral("/whoisResult.html");
        filter = tr("Web pages (*.html *.htm);;Text files (*.txt);;All Files (*)");
        caption = tr("Save WhoIs Result As");
        break;
    case 1:
        defaultName = QStringLiteral("/rawResult.txt");
        filter = tr("Text files (*.txt);;All Files (*)");
        caption = tr("Save raw WhoIs Result As");
        break;
    case 2:
        defaultName = QStringLiteral("/whoisSynopsis.html");
        filter = tr("Web pages (*.html *.htm);;All Files (*)");
        caption = tr("Save Synopsis As");
        break;
    default:
        return;
    }

    QString fileName =
        ExportDialogs::getSaveFileName(this, caption, saveStartFolder() + defaultName, filter);
    if (fileName.isEmpty())
        return;

    const auto endsWith = [&fileName](const char *suffix) {
        return fileName.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
    };
    // On the answer tab "a.htm" is saved as HTML, while "a" becomes "a.txt" with plain text. On
    // the raw tab even "a.html" becomes "a.html.txt". The synopsis is HTML under whatever name was
    // given.
    bool html = false;
    if (tab == 2) {
        html = true;
    } else if (tab == 0 && (endsWith(".html") || endsWith(".htm"))) {
        html = true;
    } else if (!endsWith(".txt")) {
        fileName += QLatin1String(".txt");
    }

    QString content;
    if (!html) {
        // toPlainText() turns no-break spaces back into ordinary ones, so this text needs no
        // replacing.
        content = (tab == 1 ? ui->rawTextBrowser : ui->answerTextBrowser)->toPlainText();
    } else {
        if (tab == 0) {
            content = ui->answerTextBrowser->document()->toHtml();
        } else {
            // The synopsis is laid into a temporary document, which toHtml() then writes out like
            // the answer's.
            QTextDocument synopsis;
            fillSynopsisDocument(synopsis);
            content = synopsis.toHtml();
        }
        // Plain answers are full of no-break spaces from my_convertFromPlainText(). As entities
        // they stay visible to whoever edits the file and survive a change of encoding.
        content.replace(QChar(0x00A0), QLatin1String("&nbsp;"));
    }

    // UTF-8 whatever the locale: the HTML written here declares it, and the
    // answers hold text of any script.
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::Utf8);
        stream << content;
        stream.flush();
        file.close();
    }
    // Also catches a failed open(), whose error is still held by the file object.
    if (file.error() != QFileDevice::NoError) {
        ExportDialogs::warn(this, tr("Save Failed"),
                            tr("The file %1 could not be saved:\n%2")
                                .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return;
    }
    // Reached only after a successful save, so a cancelled or failed one does not change where the
    // next dialog starts.
    AppSettings::setValue(AppSettings::SaveFolder, QFileInfo(fileName).absolutePath());
}

void QWhoisRequestForm::print(QPrinter *printer)
{
    if (!ExportDialogs::acceptPrint(this, printer))
        return;
    // After the dialog, so a cancelled print does not force a long answer in at once; before
    // printing, so no page is missing.
    answerAppender.flush();
    switch (ui->tabWidget->currentIndex()) {
    case 0:
        ui->answerTextBrowser->document()->print(printer);
        break;
    case 1:
        ui->rawTextBrowser->document()->print(printer);
        break;
    case 2:
        printSynopsis(printer);
        break;
    default:
        break;
    }
}

QLineEdit *QWhoisRequestForm::focusedComboEdit() const
{
    QWidget *focus = focusWidget();
    if (!focus)
        return nullptr;
    for (QComboBox *combo : {ui->queryCombo, ui->serverCombo}) {
        // In an editable combo box the focus may be on the box or on a widget inside it; both lead
        // to its line edit.
        if (focus == combo || combo->isAncestorOf(focus))
            return combo->lineEdit();
    }
    return nullptr;
}

void QWhoisRequestForm::cutHandler()
{
    if (QLineEdit *edit = focusedComboEdit())
        edit->cut();
}

void QWhoisRequestForm::copyHandler()
{
    if (QLineEdit *edit = focusedComboEdit()) {
        edit->copy();
        return;
    }
    // The browsers are read-only, so copying is the one editing action that reaches them; cut,
    // paste and delete act on the two boxes alone.
    if (auto *browser = qobject_cast<QTextBrowser *>(focusWidget()))
        browser->copy();
}

void QWhoisRequestForm::pasteHandler()
{
    if (QLineEdit *edit = focusedComboEdit())
        edit->paste();
}

void QWhoisRequestForm::deleteHandler()
{
    if (QLineEdit *edit = focusedComboEdit())
        edit->del();
}

void QWhoisRequestForm::updateColorConfig()
{
    chunkHeaderBG = GuiSettings::colour(AppSettings::ChunkHeaderBG);
    chunkHeaderFG = GuiSettings::colour(AppSettings::ChunkHeaderFG);
    chunkHeaderStyle = AppSettings::stringValue(AppSettings::ChunkHeaderFont);
    chunkContentBG = GuiSettings::colour(AppSettings::ChunkContentBG);
    chunkContentFG = GuiSettings::colour(AppSettings::ChunkContentFG);
    chunkContentStyle = AppSettings::stringValue(AppSettings::ChunkContentFont);
    // The writer was built with the old colours and style; the next bodyTable() makes a new one.
    // Text already in the view keeps its look.
    bodyWriter.reset();
}

double QWhoisRequestForm::getUIFontSize() const
{
    return ui->labelWhoIs->font().pointSizeF();
}

void QWhoisRequestForm::setUIFontSize(double size)
{
    QFont font = ui->labelWhoIs->font();
    font.setPointSizeF(size);
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->label, ui->labelWhoIs, ui->queryCombo,
                                                             ui->serverCombo, ui->pb_Go})
        widget->setFont(font);
    // From now on changeEvent() leaves this size alone when the form's font changes.
    uiFontSizeSet = true;
}

double QWhoisRequestForm::getOutputFontSize() const
{
    return ui->logTextBrowser->fontPointSize();
}

void QWhoisRequestForm::setOutputFontSize(double size)
{
    // This sets the format for text still to come. New paragraphs take it from the view, and
    // whoisMessage() reads the log's size back for each line.
    ui->answerTextBrowser->setFontPointSize(size);
    ui->logTextBrowser->setFontPointSize(size);
    outputFontSizeSet = true;
}

void QWhoisRequestForm::changeEvent(QEvent *event)
{
    // Colours the user has not chosen follow the palette, also when the
    // desktop switches between a light and a dark theme.
    if (event->type() == QEvent::PaletteChange) {
        // The form colours the answer chunks and the worker marks the log lines, so both have to
        // read their colours again.
        updateColorConfig();
        worker->updateColorConfig();
    }
    if (event->type() == QEvent::FontChange) {
        const double size = font().pointSizeF();
        if (!uiFontSizeSet)
            setUIFontSize(size);
        if (!outputFontSizeSet)
            setOutputFontSize(size);
    }
    QWidget::changeEvent(event);
}

void QWhoisRequestForm::startSynopsis(const QString &query)
{
    ui->synopsisGenerator->startSynopsisGeneration(query);
}

void QWhoisRequestForm::resetSynopsis(const QString &text)
{
    ui->synopsisGenerator->resetSynopsisReport(text);
}

// The caller owns the document and no view is involved, which lets saveAnswer() export the
// synopsis from a temporary one.
void QWhoisRequestForm::fillSynopsisDocument(QTextDocument &document)
{
    ui->synopsisGenerator->GenerateSynopsisReport(document);
}

void QWhoisRequestForm::printSynopsis(QPrinter *printer)
{
    ui->synopsisGenerator->PrintSynopsis(printer);
}
