// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/LookupForm.h"

#include "common/AppSettings.h"
#include "common/ServerAddress.h"
#include "gui/GuiSettings.h"
#include "config/ServerSettings.h"
#include "query/WorkerReport.h"
#include "query/LookupWorker.h"
#include "query/ServerChooser.h"
#include "facts/AnswerFacts.h"
#include "query/FactsCard.h"
#include "query/LookupVerdictText.h"
#include "query/AnswerExport.h"
#include "query/AnswerView.h"
#include "store/LookupHistory.h"
#include "store/StoreConnection.h"
#include "ui_LookupForm.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QCollator>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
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

LookupForm::LookupForm(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui_LookupFormClass>())
    , m_worker(new LookupWorker)
    , m_serverChooser(new ServerChooser(this))
{
    m_ui->setupUi(this);
    m_ui->splitter->setSizes({400, 100});
    m_ui->answerTextBrowser->setOpenExternalLinks(true);
    // Text of scripts that need no shaping is laid out without it, several
    // times faster for long answers; scripts that need shaping still get it.
    QFont answerFont = m_ui->answerTextBrowser->font();
    answerFont.setStyleStrategy(QFont::PreferNoShaping);
    m_ui->answerTextBrowser->setFont(answerFont);
    // What came off the wire, in columns as the server laid it out.
    QFont rawFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    rawFont.setStyleStrategy(QFont::PreferNoShaping);
    m_ui->rawTextBrowser->setFont(rawFont);
    m_answerView = std::make_unique<AnswerView>(m_ui->answerTextBrowser);
    m_answerExport = std::make_unique<AnswerExport>(this, m_ui->tabWidget, m_ui->answerTextBrowser,
                                                  m_ui->rawTextBrowser, m_ui->synopsisGenerator,
                                                  [this] { m_answerView->flush(); });
    m_factsCard = new FactsCard(m_ui->answerTextBrowser->parentWidget());
    if (auto *box = qobject_cast<QBoxLayout *>(m_ui->answerTextBrowser->parentWidget()->layout()))
        box->insertWidget(0, m_factsCard);

    updateColorConfig();

    setUIFontSize(font().pointSizeF());
    setOutputFontSize(font().pointSizeF());
    m_uiFontSizeSet = false;
    m_outputFontSizeSet = false;

    // Answers come from the cache when it has them young enough, and every
    // request goes into the history the query box completes from.
    m_worker->setUsesStore(true);
    m_historyModel = new QStringListModel(this);
    auto *completer = new QCompleter(m_historyModel, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_ui->queryCombo->setCompleter(completer);
    reloadHistory();

    // The worker's requests take the list the chooser shows.
    m_worker->setServerList(m_serverChooser->serverList());
    connect(m_serverChooser, &ServerChooser::listChanged, this,
            [this](std::shared_ptr<const ServerList> list) { m_worker->setServerList(std::move(list)); });
    setServers(m_serverChooser->servers(false));

    // Typing in the server box lists the hosts that hold what was typed.
    auto *serverFilter = new QCompleter(m_ui->serverCombo->model(), this);
    serverFilter->setFilterMode(Qt::MatchContains);
    serverFilter->setCaseSensitivity(Qt::CaseInsensitive);
    serverFilter->setCompletionMode(QCompleter::PopupCompletion);
    m_ui->serverCombo->setCompleter(serverFilter);

    // The query box takes the keyboard whenever the form is given it.
    setFocusProxy(m_ui->queryCombo);
    orderTabStops();

    connect(m_ui->queryCombo, &QComboBox::editTextChanged, this,
            &LookupForm::on_queryCombo_textChanged);
    connect(m_ui->queryCombo->lineEdit(), &QLineEdit::returnPressed, m_ui->pb_Go, &QPushButton::click);
    connect(m_ui->serverCombo->lineEdit(), &QLineEdit::returnPressed, m_ui->pb_Go, &QPushButton::click);
    connect(m_worker, &LookupWorker::reported, this, &LookupForm::workerReported);
    connect(qApp, &QApplication::focusChanged, this, &LookupForm::internalFocusChangedHandler);
    connectServerInsertion(true);
    connect(&m_signalHub, &SignalHub::serversListChanged, this,
            &LookupForm::serversListChangedHandler);
    connect(&m_signalHub, &SignalHub::fallbackExclusiveChanged, this,
            &LookupForm::fallbackExclusiveChanged);
    connect(&m_signalHub, &SignalHub::fallbackHostChanged, this,
            &LookupForm::fallbackHostChanged);
    connect(&m_signalHub, &SignalHub::coloursChanged, this,
            &LookupForm::updateColorConfig);

    if (ServerSettings::isFallbackExclusive()) {
        selectFallbackServer();
        m_ui->serverCombo->setEnabled(false);
    }
}

LookupForm::~LookupForm()
{
    // A request still inside the system resolver is left to end on its own:
    // the window closes at once.
    m_worker->release();
    // Destroying the child views moves the focus; the application must not
    // call back into this half-destroyed form while that happens.
    disconnect(qApp, &QApplication::focusChanged, this, &LookupForm::internalFocusChangedHandler);
}

QString LookupForm::smartName()
{
    // Spelled as the designer form spells the first item of the chooser.
    return QCoreApplication::translate("LookupFormClass", "Smart (Automatic)");
}

bool LookupForm::smartChosen() const
{
    // Known by its place and the item's own text, never by a translated
    // text compared: the chooser is editable, and an edit keeps the index.
    return m_ui->serverCombo->currentIndex() == 0
        && m_ui->serverCombo->currentText() == m_ui->serverCombo->itemText(0);
}

void LookupForm::connectServerInsertion(bool on)
{
    QAbstractItemModel *model = m_ui->serverCombo->model();
    if (on)
        connect(model, &QAbstractItemModel::rowsInserted, this, &LookupForm::newServerInserted);
    else
        disconnect(model, &QAbstractItemModel::rowsInserted, this,
                   &LookupForm::newServerInserted);
}

void LookupForm::on_queryCombo_textChanged(QString text)
{
    if (m_requestRunning)
        return;
    m_ui->pb_Go->setEnabled(!text.isEmpty() && !m_ui->serverCombo->currentText().isEmpty());
}

void LookupForm::on_pb_Go_clicked()
{
    // Shift with Go asks the network even when an answer is stored.
    startRequest(QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)
                     ? LookupRequest::Source::Network
                     : LookupRequest::Source::CacheOrNetwork);
}

void LookupForm::reopen(const QString &query, const QString &target)
{
    if (m_requestRunning)
        return;
    if (target.isEmpty())
        m_ui->serverCombo->setCurrentIndex(0);
    else
        m_ui->serverCombo->setEditText(target);
    m_ui->queryCombo->setEditText(query);
    startRequest(LookupRequest::Source::Cache);
}

void LookupForm::reloadHistory()
{
    StoreConnection store;
    m_historyModel->setStringList(LookupHistory(store).queries(500));
}

void LookupForm::startRequest(LookupRequest::Source source)
{
    const QString query = m_ui->queryCombo->currentText();
    const ServerChoice server = smartChosen() ? ServerChoice{} : serverFromText(m_ui->serverCombo->currentText());
    if (!server.error.isEmpty()) {
        whoisMessage(server.error.toHtmlEscaped());
        return;
    }
    m_answerView->clear();
    m_ui->answerTextBrowser->clear();
    m_ui->rawTextBrowser->clear();
    m_factsCard->clearFacts();
    m_lastResult.reset();
    m_answerShown = false;
    m_requestRunning = true;
    m_ui->pb_Go->setEnabled(false);
    emit requestStarted();
    emit queryStarted(query);

    m_worker->whoisQuery(server.host, server.port, query, source);
    // The synopsis asks the network itself: a reopened answer goes without it.
    if (source == LookupRequest::Source::Cache)
        resetSynopsis(tr("The synopsis asks the network, so it is not made for an answer reopened from the history."));
    else
        startSynopsis(query);
}

void LookupForm::stopRequest()
{
    if (m_requestRunning)
        m_worker->stopRequests();
    m_ui->synopsisGenerator->stopSynopsisGeneration();
}

LookupForm::ServerChoice LookupForm::serverFromText(const QString &text)
{
    if (text == smartName())
        return {QString(), 0, QString()};
    ServerChoice choice;
    if (const std::optional<ServerAddress> address = ServerAddress::parse(text, 43, &choice.error)) {
        choice.host = address->host;
        choice.port = address->port;
    }
    return choice;
}

void LookupForm::smartRequest(QString text)
{
    m_ui->serverCombo->setCurrentIndex(0);
    m_ui->queryCombo->setEditText(text);
    m_ui->pb_Go->click();
}

void LookupForm::workerReported(const WorkerReport &report)
{
    using Kind = WorkerReport::Kind;
    switch (report.kind) {
    case Kind::LogLine: whoisMessage(report.text); break;
    case Kind::AskingServer: Q_EMIT askingServer(report.server); break;
    case Kind::ServerAskedToWait: Q_EMIT serverAskedToWait(report.server, report.number); break;
    case Kind::Answer: whoisAnswerChunk(report.server, report.text); break;
    case Kind::Raw: whoisRawChunk(report.text, report.server); break;
    case Kind::LookupEnded: whoisLookupEnded(report.result); break;
    // The verdict and its words came with the lookup's result.
    case Kind::Failed: break;
    case Kind::Finished: whoisFinished(); break;
    }
}

void LookupForm::whoisMessage(QString msg)
{
    const QString size = QString::number(m_ui->logTextBrowser->fontPointSize());
    m_ui->logTextBrowser->append(QStringLiteral("<span style=\"font-size: %1pt\">%2</span>").arg(size, msg));
    // The log follows its newest line, wherever it was scrolled to.
    QScrollBar *bar = m_ui->logTextBrowser->verticalScrollBar();
    bar->setValue(bar->maximum());
}

bool LookupForm::isRenderingAnswer() const
{
    return !m_answerView->isIdle();
}

void LookupForm::whoisAnswerChunk(QString servName, const QString &text)
{
    m_answerShown = true;
    m_answerView->append(servName, text);
}

void LookupForm::whoisRawChunk(const QString &chunk, const QString &server)
{
    QTextCursor cursor(m_ui->rawTextBrowser->document());
    cursor.movePosition(QTextCursor::End);
    // Each server's bytes under a line that names it, never run together.
    if (!server.isEmpty()) {
        QString marker;
        if (!m_ui->rawTextBrowser->document()->isEmpty() && !m_ui->rawTextBrowser->toPlainText().endsWith(QLatin1Char('\n')))
            marker += QLatin1Char('\n');
        //: Line between two servers' answers in the Raw view; %1 the server's host name.
        marker += tr("\u2500\u2500\u2500 %1 \u2500\u2500\u2500").arg(server) + QLatin1Char('\n');
        cursor.insertText(marker);
    }
    cursor.insertText(chunk);
}

void LookupForm::whoisFinished()
{
    m_requestRunning = false;
    m_ui->pb_Go->setEnabled(true);
    reloadHistory();
    emit requestEnded();
    if (m_lastResult)
        emit verdictReady(LookupVerdictText::statusLine(*m_lastResult));
}

void LookupForm::whoisLookupEnded(const LookupResult &result)
{
    m_lastResult = result;
    if (result.answerFacts)
        m_factsCard->showFacts(*result.answerFacts, QDateTime::currentDateTimeUtc().date());
    if (m_answerShown) {
        if (result.cut)
            whoisAnswerChunk(tr("Answer cut"), LookupVerdictText::cutText());
        return;
    }
    const QString words = LookupVerdictText::noAnswerText(result);
    if (!words.isEmpty())
        whoisAnswerChunk(tr("No answer"), words);
}

void LookupForm::internalFocusChangedHandler(QWidget *old, QWidget *now)
{
    const bool oldIsBrowser = qobject_cast<QTextBrowser *>(old) != nullptr;
    const bool nowIsBrowser = qobject_cast<QTextBrowser *>(now) != nullptr;
    if (nowIsBrowser && !oldIsBrowser)
        emit setPasteEnabled(false);
    else if (!nowIsBrowser && oldIsBrowser)
        emit setPasteEnabled(true);
}

void LookupForm::newServerInserted(const QModelIndex &parent, int start, int end)
{
    Q_UNUSED(parent)
    if (m_serverInsertionGuard)
        return;
    m_serverInsertionGuard = true;
    for (int row = start; row <= end; ++row)
        m_serverChooser->addUserServer(m_ui->serverCombo->itemText(row));
    m_serverInsertionGuard = false;
}

void LookupForm::serversListChangedHandler()
{
    // The form that is registering a server keeps its chooser as typed.
    if (m_serverInsertionGuard)
        return;
    const QString current = ServerSettings::normalizeHostName(m_ui->serverCombo->currentText());
    QStringList servers = m_serverChooser->servers(true);
    m_ui->serverCombo->clear();
    servers.prepend(smartName());
    connectServerInsertion(false);
    setServers(servers);
    connectServerInsertion(true);
    m_ui->serverCombo->setCurrentIndex(
        m_ui->serverCombo->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void LookupForm::setServers(const QStringList &given)
{
    // Some 1,400 hosts are found by name: in order, "Smart (Automatic)" first.
    QStringList servers = given;
    const auto first = servers.begin() + (servers.value(0) == smartName() ? 1 : 0);
    QCollator order;
    order.setCaseSensitivity(Qt::CaseInsensitive);
    order.setNumericMode(true);
    std::sort(first, servers.end(), [&order](const QString &a, const QString &b) { return order.compare(a, b) < 0; });
    m_ui->serverCombo->addItems(servers);
    // The closed chooser keeps a modest width so the query box gets the room;
    // its list opens as wide as the widest name. Measuring all of some 1,400
    // names would cost milliseconds a window: the widest is among the longest.
    constexpr int measured = 16;
    QList<std::pair<qsizetype, int>> rows;
    for (int row = 0; row < m_ui->serverCombo->count(); ++row)
        rows.append({m_ui->serverCombo->itemText(row).size(), row});
    const auto top = rows.begin() + std::min<qsizetype>(measured, rows.size());
    std::partial_sort(rows.begin(), top, rows.end(), std::greater<>());
    QAbstractItemView *list = m_ui->serverCombo->view();
    int widest = 0;
    for (auto it = rows.begin(); it != top; ++it)
        widest = std::max(widest, list->sizeHintForIndex(list->model()->index(it->second, 0)).width());
    list->setMinimumWidth(widest + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth());
}

void LookupForm::orderTabStops()
{
    // The facts card goes into the "WhoIs" page after the designer's order was
    // set; it comes before the answer it sums up. The tab bar stands for the
    // tab widget, which as a whole would take its pages along.
    // As a node of its own the tab widget would take the keyboard a second
    // time after the log; setting its policy passes on to the bar, which
    // gets its own back.
    QTabBar *tabs = m_ui->tabWidget->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
    m_ui->tabWidget->setFocusPolicy(Qt::NoFocus);
    tabs->setFocusPolicy(Qt::TabFocus);
    QList<QWidget *> order{m_ui->queryCombo, m_ui->serverCombo, m_ui->pb_Go, tabs};
    for (QWidget *child : m_factsCard->findChildren<QWidget *>())
        if (child->focusPolicy() & Qt::TabFocus)
            order << child;
    order << m_ui->answerTextBrowser << m_ui->rawTextBrowser;
    for (QWidget *child : m_ui->synopsisGenerator->findChildren<QWidget *>())
        if (child->focusPolicy() & Qt::TabFocus)
            order << child;
    order << m_ui->logTextBrowser;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void LookupForm::saveViewState() const
{
    AppSettings::setValue(AppSettings::LayoutSplitter, m_ui->splitter->saveState());
    AppSettings::setValue(AppSettings::LayoutTab, m_ui->tabWidget->currentIndex());
}

void LookupForm::restoreViewState()
{
    const QByteArray split = AppSettings::value(AppSettings::LayoutSplitter).toByteArray();
    if (!split.isEmpty())
        m_ui->splitter->restoreState(split);
    const int tab = AppSettings::intValue(AppSettings::LayoutTab);
    if (tab >= 0 && tab < m_ui->tabWidget->count())
        m_ui->tabWidget->setCurrentIndex(tab);
}

void LookupForm::selectFallbackServer()
{
    const QString fallback = m_serverChooser->fallbackName();
    m_ui->serverCombo->setCurrentIndex(
        m_ui->serverCombo->findText(fallback, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void LookupForm::fallbackExclusiveChanged()
{
    if (ServerSettings::isFallbackExclusive()) {
        selectFallbackServer();
        m_ui->serverCombo->setEnabled(false);
    } else {
        m_ui->serverCombo->setEnabled(true);
    }
}

void LookupForm::fallbackHostChanged()
{
    if (ServerSettings::isFallbackExclusive())
        selectFallbackServer();
}

void LookupForm::clearAnswer()
{
    m_answerView->clear();
    m_ui->answerTextBrowser->clear();
    m_ui->rawTextBrowser->clear();
    m_factsCard->clearFacts();
    resetSynopsis(tr("A synopsis will be generated when you execute a trace."));
}

void LookupForm::clearLog()
{
    m_ui->logTextBrowser->clear();
}

void LookupForm::saveAnswer()
{
    m_answerExport->save();
}

void LookupForm::print(QPrinter *printer)
{
    m_answerExport->print(printer);
}

QLineEdit *LookupForm::focusedComboEdit() const
{
    QWidget *focus = focusWidget();
    if (!focus)
        return nullptr;
    for (QComboBox *combo : {m_ui->queryCombo, m_ui->serverCombo}) {
        if (focus == combo || combo->isAncestorOf(focus))
            return combo->lineEdit();
    }
    return nullptr;
}

void LookupForm::cutHandler()
{
    if (QLineEdit *edit = focusedComboEdit())
        edit->cut();
}

void LookupForm::copyHandler()
{
    if (QLineEdit *edit = focusedComboEdit()) {
        edit->copy();
        return;
    }
    if (auto *browser = qobject_cast<QTextBrowser *>(focusWidget()))
        browser->copy();
}

void LookupForm::pasteHandler()
{
    if (QLineEdit *edit = focusedComboEdit())
        edit->paste();
}

void LookupForm::deleteHandler()
{
    if (QLineEdit *edit = focusedComboEdit())
        edit->del();
}

void LookupForm::updateColorConfig()
{
    m_answerView->reloadColours();
    m_worker->setSeparatorColour(m_ui->logTextBrowser->palette().color(QPalette::Text));
}

double LookupForm::getUIFontSize() const
{
    return m_ui->labelWhoIs->font().pointSizeF();
}

void LookupForm::setUIFontSize(double size)
{
    QFont font = m_ui->labelWhoIs->font();
    font.setPointSizeF(size);
    for (QWidget *widget : std::initializer_list<QWidget *>{m_ui->label, m_ui->labelWhoIs, m_ui->queryCombo,
                                                             m_ui->serverCombo, m_ui->pb_Go})
        widget->setFont(font);
    m_uiFontSizeSet = true;
}

double LookupForm::getOutputFontSize() const
{
    return m_ui->logTextBrowser->fontPointSize();
}

void LookupForm::setOutputFontSize(double size)
{
    m_ui->answerTextBrowser->setFontPointSize(size);
    m_ui->logTextBrowser->setFontPointSize(size);
    m_outputFontSizeSet = true;
}

void LookupForm::changeEvent(QEvent *event)
{
    // Colours the user has not chosen follow the palette, also when the
    // desktop switches between a light and a dark theme.
    if (event->type() == QEvent::PaletteChange) {
        updateColorConfig();
        m_worker->updateColorConfig();
    }
    if (event->type() == QEvent::FontChange) {
        const double size = font().pointSizeF();
        if (!m_uiFontSizeSet)
            setUIFontSize(size);
        if (!m_outputFontSizeSet)
            setOutputFontSize(size);
    }
    QWidget::changeEvent(event);
}

void LookupForm::startSynopsis(const QString &query)
{
    m_ui->synopsisGenerator->startSynopsisGeneration(query);
}

void LookupForm::resetSynopsis(const QString &text)
{
    m_ui->synopsisGenerator->resetSynopsisReport(text);
}
