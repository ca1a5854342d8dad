// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QWidget>

#include <atomic>
#include <memory>

#include "batch/BatchItem.h"
#include "batch/BatchRowFormat.h"
#include "gui/BackgroundJob.h"
#include "gui/FileDialogSeam.h"

class BatchEstimate;
class BatchRunner;
class BatchTableModel;
class QAction;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;

// File > Batch Lookup...: queries pasted or loaded from a file are looked up
// by the batch runner on a background job, and the table fills in as the
// results arrive, with a progress bar (done/total and the time left). Stop
// ends the run where it is; Resume goes on with the items that have no
// result, as does a window opened after a run was cut short. A double click
// opens an item's stored answer in a query window; the table can be exported
// as CSV or JSON Lines.
class BatchWindow : public QWidget
{
    Q_OBJECT
public:
    explicit BatchWindow(QWidget *parent = nullptr);
    ~BatchWindow() override;

    // Where the runs find their servers; the user's list unless set (tests).
    void setServerListFile(const QString &path) { m_listFile = path; }

    void setQueries(const QString &text);
    // Looks the queries of the text box up as a new run.
    void start();
    void stop();
    // Goes on with the current run's items that have no result.
    void resume();
    bool isRunning() const { return m_job.isRunning(); }

    BatchTableModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }
    QProgressBar *progressBar() const { return m_progress; }

    // Rows with a result, in the order of the input.
    bool exportRows(const QString &path, BatchRowFormat::Kind kind, QString *error) const;

    // The file dialogs, for tests to answer: a title and a filter give a path.
    FileDialogSeam openFileDialog;
    FileDialogSeam saveFileDialog;

Q_SIGNALS:
    // An item's answer, to be shown in a query window; target is empty for
    // smart resolution.
    void openAnswer(const QString &query, const QString &target);
    void runEnded();

private:
    // The File and Run menus, with their keys; loadButton is what Load does.
    QMenuBar *makeMenus(QPushButton *loadButton);
    // Widens the columns to what the first rows hold.
    void fitColumns();
    void loadFile();
    void exportAs(BatchRowFormat::Kind kind);
    void openRow(const QModelIndex &index);
    // Starts the job on items of run runId.
    void launch(const QList<BatchItem> &items, qint64 runId);
    // Moves the results that arrived into the table.
    void addResults(const QList<BatchItemResult> &arrived);
    void runFinished();
    void updateProgress();
    void updateButtons();
    // The newest run of this window that did not end, with its results.
    void restoreUnfinishedRun();

    BatchTableModel *m_model = nullptr;
    QPlainTextEdit *m_input = nullptr;
    QTableView *m_table = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_progressText = nullptr;
    QSpinBox *m_jobs = nullptr;
    QSpinBox *m_interval = nullptr;
    QPushButton *m_startButton = nullptr;
    QPushButton *m_stopButton = nullptr;
    QPushButton *m_resumeButton = nullptr;
    QPushButton *m_csvButton = nullptr;
    QPushButton *m_jsonButton = nullptr;
    QAction *m_csvAction = nullptr;
    QAction *m_jsonAction = nullptr;
    QAction *m_startAction = nullptr;
    QAction *m_stopAction = nullptr;
    QAction *m_resumeAction = nullptr;
    QString m_listFile;
    qint64 m_runId = -1;

    // The run's writes to the store that failed, counted by its job.
    std::shared_ptr<std::atomic<int>> m_runStoreFailures;
    int m_storeFailures = 0;
    // Why the run is not kept in the store; empty when it is.
    QString m_storeProblem;

    // The rate of this stretch of the run, for the time left.
    std::unique_ptr<BatchEstimate> m_estimate;

    BackgroundJob<BatchItemResult> m_job;
};
