// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

#include <memory>

#include "synopsis/SynopsisLink.h"
#include "synopsis/SynopsisOwner.h"
#include "synopsis/SynopsisRequest.h"

namespace Ui {
class SynopsisWidgetClass;
}
class QPrinter;
class QTextDocument;
class QTextTable;

// The "Synopsis" page of a query window: turns a query into a synopsis run of
// its own worker, shows the progress, then the framed sections of one analysed
// record, switching records and addresses through the page's script links.
class SynopsisWidget : public QWidget, public SynopsisOwner
{
    Q_OBJECT

public:
    enum class Display { Placeholder, Progress, Synopsis };

    explicit SynopsisWidget(QWidget *parent = nullptr);
    ~SynopsisWidget() override;

    // Prepares the request from the query as typed and starts a run; for an
    // e-mail address this shows the modal DNS dialog first.
    void startSynopsisGeneration(const QString &query);
    // Starts a new run on the request already held.
    void generateSynopsis();
    // Stops a run in progress; the page goes back to its placeholder.
    void stopSynopsisGeneration();
    void resetSynopsisReport(const QString &text);

    void recomposeSynopsisPage(int index);
    QTextTable *createTable(QTextDocument *doc, const QString &title, const QString &prefix,
                            const QString &content);
    // The colour of a section's title, drawn on its light title bitmap.
    static QColor titleColour();

    // The synopsis on display as plain bordered HTML.
    QString synopsisForExport() const;
    void writeSynopsisReport(QTextDocument &doc) const;
    void printSynopsis(QPrinter *printer) const;

    Display display() const { return displayState; }
    int currentRecordIndex() const { return currentRecord; }

protected:
    bool event(QEvent *e) override;

private slots:
    void followPageLink(const SynopsisLink &link);

private:
    void showProgress(const QString &message);
    void showSynopsis();
    bool hasSynopsisOnDisplay() const;

    SynopsisRequest request;
    std::unique_ptr<Ui::SynopsisWidgetClass> ui;
    int currentRecord = -1;
    Display displayState = Display::Placeholder;
};
