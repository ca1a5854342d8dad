// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/KsvSynopsisWidget.h"

#include <QCoreApplication>

#include <QMessageBox>
#include <QPixmap>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <optional>

#include "synopsis/KsvSynopsisComposer.h"
#include "synopsis/KsvSynopsisEvent.h"
#include "synopsis/KsvSynopsisThread.h"
#include "synopsis/QDnsAcquisitionDialog.h"
#include "ui_KsvSynopsisWidget.h"

namespace {

// Shows a synopsis in one of three states: placeholder text, progress or the finished page. A
// query is prepared, with a dialog for e-mail domains, and handed to the worker, whose events come
// back through event() and switch the state. The page is built from the store as one framed table
// per section, and links in it call ExecScript() to pick another record or address. Printing
// builds a separate document from the same store. The store is read for links and export only
// while the worker is idle.
const QString resourcePrefix = QStringLiteral(":/SynRes/");

void setCellBackground(QTextTableCell cell, const QString &picture)
{
    // format() returns a copy, so the change takes effect only through setFormat() below.
    QTextCharFormat format = cell.format();
    format.setBackground(QBrush(QPixmap(resourcePrefix + picture)));
    cell.setFormat(format);
}

void setCellImage(QTextTableCell cell, const QString &picture)
{
    // Inserted as content, so the picture gives the cell its size, unlike a background, which
    // fills whatever size the cell has.
    cell.firstCursorPosition().insertImage(resourcePrefix + picture);
}

// The "idx" parameter of a script call; false when there is none.
bool scriptIndex(const ScriptParams &params, int &index)
{
    for (const auto &param : params) {
        if (param.first == QLatin1String("idx")) {
            // A value that isn't a number becomes 0 and still counts as found.
            index = param.second.toInt();
            return true;
        }
    }
    return false;
}

} // namespace

KsvSynopsisWidget::KsvSynopsisWidget(QWidget *parent)
    : QWidget(parent), KsvSynopsisOwner(this), ui(std::make_unique<Ui::KsvSynopsisWidgetClass>())
{
    ui->setupUi(this);
    // Leaves the placeholder label as the visible part until the first run.
    ui->SynopsisTextBrowser->hide();
    ui->SynopsisProgressMessage->hide();
    ui->SynopsisProgressFrame->hide();
    connect(ui->SynopsisTextBrowser, &FunTextBrowser::ExecScript, this, &KsvSynopsisWidget::ExecScript);
}

// The worker stops with KsvSynopsisOwner, before the store goes.
KsvSynopsisWidget::~KsvSynopsisWidget() = default;

void KsvSynopsisWidget::startSynopsisGeneration(const QString &query)
{
    // One dialog serves both lookups of an e-mail domain; a query without an
    // at sign needs none. Cancelling leaves the held request, the display and
    // the last synopsis as they were.
    std::optional<QDnsAcquisitionDialog> dialog;
    auto acquire = [&](const QString &domain, bool mx, KsvMailServerList &servers,
                       QList<QHostAddress> &addresses) {
        // Created at the first DNS lookup and kept for the second, if the domain has no mail
        // exchangers.
        if (!dialog)
            dialog.emplace(this, dnsLookup);
        if (!dialog->Acquire(domain, mx))
            return false;
        if (mx)
            servers = dialog->mailServerList;
        else
            addresses = dialog->addressList;
        return true;
    };
    // The member request is passed directly, which works because prepare() writes it only when it
    // returns Ready.
    switch (KsvSynopsisRequest::prepare(query, acquire, request)) {
    case KsvSynopsisRequest::Preparation::Ready:
        GenerateSynopsis();
        break;
    case KsvSynopsisRequest::Preparation::NoMailServer: {
        QMessageBox box(QMessageBox::Information, tr("Kestova Pro"),
                        KsvSynopsisRequest::noMailServerText(query), QMessageBox::Ok);
        box.exec();
        break;
    }
    case KsvSynopsisRequest::Preparation::Cancelled:
        break;
    }
}

void KsvSynopsisWidget::GenerateSynopsis()
{
    // The store is about to be refilled, so no record of the old run may count as current; links
    // and export see none until the new page is built.
    currentRecord = -1;
    worker->NewRequest(request);
}

void KsvSynopsisWidget::stopSynopsisGeneration()
{
    // A run in progress posts its own reset when it stops; without one, only
    // progress it posted earlier may still be on its way.
    if (worker->stopRun() || displayState != Display::Progress)
        return;
    // A progress event delivered after the reset would bring the progress display back over the
    // placeholder.
    QCoreApplication::removePostedEvents(this, KsvSynopsisThread::SynopsisProgress);
    resetSynopsisReport(tr("A synopsis will be generated when you execute a trace."));
}

// This and the next two methods each set the visibility of all four widgets, so they work from any
// previous state; displayState must change along with them.
void KsvSynopsisWidget::resetSynopsisReport(const QString &text)
{
    ui->TempSynopsisLabel->setText(text);
    ui->SynopsisProgressFrame->hide();
    ui->SynopsisTextBrowser->hide();
    ui->SynopsisProgressMessage->hide();
    ui->TempSynopsisLabel->show();
    displayState = Display::Placeholder;
}

void KsvSynopsisWidget::showProgress(const QString &message)
{
    ui->SynopsisProgressMessage->setText(message);
    ui->SynopsisProgressFrame->show();
    ui->SynopsisTextBrowser->hide();
    ui->SynopsisProgressMessage->show();
    ui->TempSynopsisLabel->hide();
    displayState = Display::Progress;
}

void KsvSynopsisWidget::showSynopsis()
{
    // Builds the page before the browser is shown. Record -1 means no preference and falls back to
    // currentRecord.
    RecomposeSynopsisPage(store.preferredRecord);
    ui->SynopsisProgressFrame->hide();
    ui->SynopsisTextBrowser->show();
    ui->TempSynopsisLabel->hide();
    ui->SynopsisProgressMessage->hide();
    displayState = Display::Synopsis;
}

bool KsvSynopsisWidget::event(QEvent *e)
{
    // The worker's events carry their own message; the store's progress text
    // may already belong to a later post.
    auto message = [&] {
        // An event of the right type but another class has no message of its own and takes the
        // store's text.
        auto *synopsisEvent = dynamic_cast<KsvSynopsisEvent *>(e);
        return synopsisEvent ? synopsisEvent->message() : store.progressText();
    };
    // The cast to int lets the worker's own event types, which aren't enumerators of QEvent::Type,
    // serve as cases.
    switch (int(e->type())) {
    case KsvSynopsisThread::SynopsisReset:
        resetSynopsisReport(message());
        return true;
    case KsvSynopsisThread::SynopsisProgress:
        showProgress(message());
        return true;
    case KsvSynopsisThread::SynopsisFinished:
        showSynopsis();
        return true;
    default:
        return QWidget::event(e);
    }
}

void KsvSynopsisWidget::RecomposeSynopsisPage(int index)
{
    // A negative index means the current record again, as after a change of address. If that is -1
    // too, or past the end, the page stays as it is.
    if (index < 0)
        index = currentRecord;
    if (index < 0 || index >= store.recordCount())
        return;
    currentRecord = index;
    ui->SynopsisTextBrowser->clear();
    QTextDocument *doc = ui->SynopsisTextBrowser->document();
    // Each table is appended at the end of the document, so the sections appear in the composer's
    // order.
    for (const KsvSynopsisSection &section : KsvSynopsisComposer::sections(store, index))
        CreateTable(doc, section.title, section.prefix, section.content);
}

// Draws one section as a 3 by 3 table used as a picture frame: corners hold images, edges have
// tiled backgrounds, the title sits in the top middle and the content in the centre. The prefix
// selects the pictures of the top row, so "x" loads "x_lt.png", "x_t.png" and "x_rt.png"; the
// other rows share theirs. Title and content are parsed as HTML.
QTextTable *KsvSynopsisWidget::CreateTable(QTextDocument *doc, const QString &title,
                                           const QString &prefix, const QString &content)
{
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);

    QTextTableFormat format;
    format.setAlignment(Qt::AlignLeft);
    // With no padding, spacing or border, the frame pictures meet without gaps.
    format.setCellPadding(0);
    format.setCellSpacing(0);
    format.setBorder(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // The side columns are fixed at 10 and the middle takes the remaining width.
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 10),
                                      QTextLength(QTextLength::VariableLength, 0),
                                      QTextLength(QTextLength::FixedLength, 10)});

    QTextTable *table = cursor.insertTable(3, 3, format);
    setCellImage(table->cellAt(0, 0), prefix + QStringLiteral("_lt.png"));
    setCellBackground(table->cellAt(0, 1), prefix + QStringLiteral("_t.png"));
    // The inner table supplies the space around the title that the outer one, with zero padding,
    // can't give.
    table->cellAt(0, 1).firstCursorPosition().insertHtml(
        QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"5\" width=\"100%\" "
                       "height=\"100%\"><tr><td><b>")
        + title + QStringLiteral("</b></td></tr></table>"));
    setCellImage(table->cellAt(0, 2), prefix + QStringLiteral("_rt.png"));

    setCellBackground(table->cellAt(1, 0), QStringLiteral("left.png"));
    table->cellAt(1, 1).firstCursorPosition().insertHtml(content);
    setCellBackground(table->cellAt(1, 2), QStringLiteral("right.png"));

    setCellImage(table->cellAt(2, 0), QStringLiteral("lb.png"));
    setCellBackground(table->cellAt(2, 1), QStringLiteral("bottom.png"));
    setCellImage(table->cellAt(2, 2), QStringLiteral("rb.png"));

    // insertTable() left the cursor in the first cell, so it must move out, or the spacer would
    // land inside the frame.
    cursor.movePosition(QTextCursor::End);
    // An empty table of height 3 separates this section from the next.
    cursor.insertHtml(QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
                                     "height=\"3\"><tr><td></td></tr></table>"));
    return table;
}

// Handles the links in the page: "changesynopsis" shows another record, "changedns" another
// address of the current one. Other names, and calls without an "idx" parameter, do nothing.
void KsvSynopsisWidget::ExecScript(QString name, ScriptParams Params)
{
    int index = 0;
    // The worker may be rewriting the records during a run, so clicks on the old page are ignored
    // until it is idle.
    if (!scriptIndex(Params, index) || !worker->isIdle())
        return;
    if (name == QLatin1String("changesynopsis")) {
        RecomposeSynopsisPage(index);
    } else if (name == QLatin1String("changedns")) {
        KsvSynopsisByEmail *record = store.record(currentRecord);
        // The record is null while currentRecord is -1. With three addresses, indexes 0 to 2 are
        // accepted.
        if (!record || index < 0 || index >= record->addressCount())
            return;
        // Kept in the stored record, so the choice survives a switch to another record and back,
        // and export uses it too.
        record->selectedAddress = index;
        RecomposeSynopsisPage(-1);
    }
}

bool KsvSynopsisWidget::hasSynopsisOnDisplay() const
{
    // The state alone isn't enough: after a new request the old page may still be showing while
    // the worker changes the store.
    return displayState == Display::Synopsis && store.record(currentRecord)
           && worker->isIdle();
}

QString KsvSynopsisWidget::PrepareSynopsisForExport() const
{
    // Composes afresh from the store instead of reading the browser, whose document holds the
    // frame pictures.
    return KsvSynopsisComposer::exportHtml(KsvSynopsisComposer::sections(store, currentRecord));
}

void KsvSynopsisWidget::GenerateSynopsisReport(QTextDocument &doc) const
{
    doc.setDefaultStyleSheet(QStringLiteral("font-family:'Verdana';\nfont-size:8pt;"));
    // Falls back to the no-data text, so the document isn't empty when there is nothing to export.
    const QString body = hasSynopsisOnDisplay() ? PrepareSynopsisForExport()
                                                : KsvSynopsisComposer::noDataText();
    QTextCursor cursor(&doc);
    // The span carries the font, since the fragment is inserted into a bare document.
    cursor.insertHtml(QStringLiteral("<span style=\"font-family:'Verdana';font-size:8pt;\">") + body
                      + QStringLiteral("</span>"));
}

void KsvSynopsisWidget::PrintSynopsis(QPrinter *printer) const
{
    // A temporary document, so printing leaves the page on display alone.
    QTextDocument doc;
    GenerateSynopsisReport(doc);
    doc.print(printer);
}
