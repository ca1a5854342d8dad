// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/SynopsisWidget.h"

#include <QCoreApplication>

#include <QMessageBox>
#include <QPixmap>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <optional>

#include "synopsis/SynopsisComposer.h"
#include "synopsis/SynopsisEvent.h"
#include "synopsis/SynopsisWorker.h"
#include "gui/DnsLookupDialog.h"
#include "ui_SynopsisWidget.h"

namespace {

// Moves the synopsis page between placeholder, progress and finished synopsis. A query becomes a
// request for the worker, whose posted events come back through event() and switch the display.
// The finished page is built from the store as a stack of framed tables, and its links pick
// another record or address from that same store. Printed reports are composed from the store
// again, with a no-data text unless a synopsis is on display and the worker is idle.
const QString resourcePrefix = QStringLiteral(":/SynRes/");

void setCellBackground(QTextTableCell cell, const QString &picture)
{
    // format() returns a copy, so the changed format has to be set back on the cell.
    QTextCharFormat format = cell.format();
    format.setBackground(QBrush(QPixmap(resourcePrefix + picture)));
    cell.setFormat(format);
}

void setCellImage(QTextTableCell cell, const QString &picture)
{
    cell.firstCursorPosition().insertImage(resourcePrefix + picture);
}

} // namespace

SynopsisWidget::SynopsisWidget(QWidget *parent)
    : QWidget(parent), SynopsisOwner(this), ui(std::make_unique<Ui::SynopsisWidgetClass>())
{
    ui->setupUi(this);
    // Only the placeholder label is left showing, which matches the initial value of displayState.
    ui->SynopsisTextBrowser->hide();
    ui->SynopsisProgressMessage->hide();
    ui->SynopsisProgressFrame->hide();
    connect(ui->SynopsisTextBrowser, &SynopsisBrowser::pageLinkActivated, this, &SynopsisWidget::followPageLink);
}

// The worker stops with SynopsisOwner, before the store goes.
SynopsisWidget::~SynopsisWidget() = default;

void SynopsisWidget::startSynopsisGeneration(const QString &query)
{
    // One dialog serves both lookups of an e-mail domain; a query without an
    // at sign needs none. Cancelling leaves the held request, the display and
    // the last synopsis as they were.
    std::optional<DnsLookupDialog> dialog;
    auto acquire = [&](const QString &domain, bool mx, MailServerList &servers,
                       QList<QHostAddress> &addresses) {
        if (!dialog)
            dialog.emplace(this, dnsLookup);
        if (!dialog->acquire(domain, mx))
            return false;
        // Only the list that was asked for is filled; the other output is left alone.
        if (mx)
            servers = dialog->mailServerList;
        else
            addresses = dialog->addressList;
        return true;
    };
    switch (SynopsisRequest::prepare(query, acquire, request)) {
    case SynopsisRequest::Preparation::Ready:
        generateSynopsis();
        break;
    case SynopsisRequest::Preparation::NoMailServer: {
        QMessageBox box(QMessageBox::Information, tr("Kestova Pro"),
                        SynopsisRequest::noMailServerText(query), QMessageBox::Ok);
        box.exec();
        break;
    }
    case SynopsisRequest::Preparation::Cancelled:
        break;
    }
}

void SynopsisWidget::generateSynopsis()
{
    // Forgets the record of the previous run, so that a negative preferredRecord cannot fall back
    // on an index from old results.
    currentRecord = -1;
    worker->newRequest(request);
}

void SynopsisWidget::stopSynopsisGeneration()
{
    // A run in progress posts its own reset when it stops; without one, only
    // progress it posted earlier may still be on its way.
    if (worker->stopRun() || displayState != Display::Progress)
        return;
    // Queued progress has to go before the reset, or a late event would bring the progress display
    // back over the placeholder.
    QCoreApplication::removePostedEvents(this, SynopsisWorker::SynopsisProgress);
    resetSynopsisReport(tr("A synopsis will be generated when you execute a trace."));
}

// Like showProgress() and showSynopsis(), sets the visible widgets and displayState together;
// stopping and reporting decide by displayState, so the two must agree.
void SynopsisWidget::resetSynopsisReport(const QString &text)
{
    ui->TempSynopsisLabel->setText(text);
    ui->SynopsisProgressFrame->hide();
    ui->SynopsisTextBrowser->hide();
    ui->SynopsisProgressMessage->hide();
    ui->TempSynopsisLabel->show();
    displayState = Display::Placeholder;
}

void SynopsisWidget::showProgress(const QString &message)
{
    ui->SynopsisProgressMessage->setText(message);
    ui->SynopsisProgressFrame->show();
    ui->SynopsisTextBrowser->hide();
    ui->SynopsisProgressMessage->show();
    ui->TempSynopsisLabel->hide();
    displayState = Display::Progress;
}

void SynopsisWidget::showSynopsis()
{
    recomposeSynopsisPage(store.preferredRecord);
    ui->SynopsisProgressFrame->hide();
    ui->SynopsisTextBrowser->show();
    ui->TempSynopsisLabel->hide();
    ui->SynopsisProgressMessage->hide();
    displayState = Display::Synopsis;
}

bool SynopsisWidget::event(QEvent *e)
{
    // The worker's events carry their own message; the store's progress text
    // may already belong to a later post.
    auto message = [&] {
        // An event of these types that is not a SynopsisEvent falls back on the store's text.
        auto *synopsisEvent = dynamic_cast<SynopsisEvent *>(e);
        return synopsisEvent ? synopsisEvent->message() : store.progressText();
    };
    switch (int(e->type())) {
    case SynopsisWorker::SynopsisReset:
        resetSynopsisReport(message());
        return true;
    case SynopsisWorker::SynopsisProgress:
        showProgress(message());
        return true;
    case SynopsisWorker::SynopsisFinished:
        showSynopsis();
        return true;
    default:
        return QWidget::event(e);
    }
}

void SynopsisWidget::recomposeSynopsisPage(int index)
{
    // A negative index means the current record again, which is how a changed address selection is
    // redrawn. With three records and currentRecord 2, an index of -1 redraws record 2, while 3 is
    // refused and leaves both the page and currentRecord as they were.
    if (index < 0)
        index = currentRecord;
    if (index < 0 || index >= store.recordCount())
        return;
    currentRecord = index;
    ui->SynopsisTextBrowser->clear();
    QTextDocument *doc = ui->SynopsisTextBrowser->document();
    for (const SynopsisSection &section : SynopsisComposer::sections(store, index))
        createTable(doc, section.title, section.prefix, section.content);
}

QColor SynopsisWidget::titleColour()
{
    // The title bitmaps are light whatever the palette: their text is dark.
    return QColor(Qt::black);
}

QTextTable *SynopsisWidget::createTable(QTextDocument *doc, const QString &title,
                                           const QString &prefix, const QString &content)
{
    QTextCursor cursor(doc);
    // Each section is appended at the end, so the page keeps the order the composer gives.
    cursor.movePosition(QTextCursor::End);

    QTextTableFormat format;
    format.setAlignment(Qt::AlignLeft);
    format.setCellPadding(0);
    format.setCellSpacing(0);
    format.setBorder(0);
    // The table fills the page width and the outer columns stay at 10 for the frame pictures; at a
    // width of 500 the middle column gets 480.
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 10),
                                      QTextLength(QTextLength::VariableLength, 0),
                                      QTextLength(QTextLength::FixedLength, 10)});

    QTextTable *table = cursor.insertTable(3, 3, format);
    // Corners are inserted as images and keep their size. Edges are cell backgrounds, because a
    // pixmap brush repeats along a cell that stretches with the text.
    setCellImage(table->cellAt(0, 0), prefix + QStringLiteral("_lt.png"));
    setCellBackground(table->cellAt(0, 1), prefix + QStringLiteral("_t.png"));
    // Title and content are both parsed as HTML, so plain text has to arrive already escaped.
    table->cellAt(0, 1).firstCursorPosition().insertHtml(
        QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"5\" width=\"100%\" "
                       "height=\"100%\"><tr><td><b><span style=\"color: %1;\">")
            .arg(titleColour().name())
        + title + QStringLiteral("</span></b></td></tr></table>"));
    setCellImage(table->cellAt(0, 2), prefix + QStringLiteral("_rt.png"));

    setCellBackground(table->cellAt(1, 0), QStringLiteral("left.png"));
    table->cellAt(1, 1).firstCursorPosition().insertHtml(content);
    setCellBackground(table->cellAt(1, 2), QStringLiteral("right.png"));

    setCellImage(table->cellAt(2, 0), QStringLiteral("lb.png"));
    setCellBackground(table->cellAt(2, 1), QStringLiteral("bottom.png"));
    setCellImage(table->cellAt(2, 2), QStringLiteral("rb.png"));

    // insertTable() moved the cursor into the first cell; without going back to the end, the
    // spacer below would land inside the table instead of after it.
    cursor.movePosition(QTextCursor::End);
    cursor.insertHtml(QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
                                     "height=\"3\"><tr><td></td></tr></table>"));
    return table;
}

void SynopsisWidget::followPageLink(const SynopsisLink &link)
{
    // A run in progress may be changing the records, so page links do nothing until the worker is
    // idle.
    if (!worker->isIdle())
        return;
    const int index = link.index();
    switch (link.action()) {
    case SynopsisLink::Action::ShowRecord:
        recomposeSynopsisPage(index);
        break;
    case SynopsisLink::Action::ShowAddress: {
        SynopsisHostRecord *record = store.record(currentRecord);
        // Without a current record, or with an address index outside 0 to addressCount() - 1, the
        // selection stays as it is.
        if (!record || index < 0 || index >= record->addressCount())
            return;
        // The selection is written to the store's record before the redraw, because the composer
        // is given only the store and a record index.
        record->selectedAddress = index;
        recomposeSynopsisPage(-1);
        break;
    }
    }
}

bool SynopsisWidget::hasSynopsisOnDisplay() const
{
    return displayState == Display::Synopsis && store.record(currentRecord)
           && worker->isIdle();
}

// Composes currentRecord, the one last drawn, and does not check that there is one;
// writeSynopsisReport() does so first through hasSynopsisOnDisplay().
QString SynopsisWidget::synopsisForExport() const
{
    return SynopsisComposer::exportHtml(SynopsisComposer::sections(store, currentRecord));
}

void SynopsisWidget::writeSynopsisReport(QTextDocument &doc) const
{
    doc.setDefaultStyleSheet(QStringLiteral("font-family:'Verdana';\nfont-size:8pt;"));
    const QString body = hasSynopsisOnDisplay() ? synopsisForExport()
                                                : SynopsisComposer::noDataText();
    QTextCursor cursor(&doc);
    cursor.insertHtml(QStringLiteral("<span style=\"font-family:'Verdana';font-size:8pt;\">") + body
                      + QStringLiteral("</span>"));
}

void SynopsisWidget::printSynopsis(QPrinter *printer) const
{
    QTextDocument doc;
    writeSynopsisReport(doc);
    doc.print(printer);
}
