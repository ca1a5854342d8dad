// SPDX-License-Identifier: GPL-3.0-or-later
#include "batchwindow/BatchWindow.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "batch/BatchEstimate.h"
#include "batch/BatchInput.h"
#include "batch/BatchRunner.h"
#include "common/AppSettings.h"
#include "config/ServerList.h"
#include "config/ServerListSource.h"
#include "engine/ResolutionOptions.h"
#include "batchwindow/BatchTableModel.h"
#include "batch/BatchRecords.h"
#include "store/StoreConnection.h"

namespace {

// Runs of this window in the store are labelled so; a new window goes on
// with the newest that did not end.
const QString runLabel = QStringLiteral("window");
// Handed to the job with its two callbacks. Results come back in lists, so the table and the
// progress are refreshed once for a list, not for each result.
constexpr int drainMs = 100;
// A file bigger than this is no list of queries.
constexpr qint64 maxInputBytes = 64 * 1024 * 1024;

} // namespace

// Builds the widgets and menus first, then restores an unfinished run, because the update calls at
// the end use the bar, the labels, the buttons and the actions. The job's callbacks capture this
// window. m_job is the last member declared and so the first destroyed, while the estimate and the
// counters those callbacks use still exist.
BatchWindow::BatchWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_model(new BatchTableModel(this))
    , m_job(this, {[this](const QList<BatchItemResult> &arrived) { addResults(arrived); }, [this] { runFinished(); }},
            drainMs)
{
    setWindowTitle(tr("Batch Lookup"));
    // Closing deletes the window, so it has to be created with new. A run cut short that way can
    // be picked up by the next window through restoreUnfinishedRun.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 600);

    m_input = new QPlainTextEdit(this);
    m_input->setPlaceholderText(tr("Domains, addresses, AS numbers or handles, one a line. "
                                   "Lines starting with # are skipped."));
    auto *loadButton = new QPushButton(tr("Load File..."), this);
    m_startButton = new QPushButton(tr("Start"), this);
    m_stopButton = new QPushButton(tr("Stop"), this);
    m_resumeButton = new QPushButton(tr("Resume"), this);
    m_csvButton = new QPushButton(tr("Export CSV..."), this);
    m_jsonButton = new QPushButton(tr("Export JSON Lines..."), this);
    m_jobs = new QSpinBox(this);
    // The range also bounds what the settings hold: a stored 0 becomes 1, so a run is not launched
    // with no lookups at once.
    m_jobs->setRange(1, 64);
    m_jobs->setValue(AppSettings::intValue(AppSettings::BatchJobs));
    m_jobs->setToolTip(tr("Lookups at once"));
    m_interval = new QSpinBox(this);
    // The range has to be set before the value: a spin box starts with 0 to 99 and would cut a
    // stored 1000 to 99.
    m_interval->setRange(0, 3600000);
    m_interval->setSingleStep(100);
    m_interval->setSuffix(tr(" ms"));
    m_interval->setValue(AppSettings::intValue(AppSettings::BatchInterval));
    m_interval->setToolTip(tr("The pause between two queries to one server"));

    auto *controls = new QHBoxLayout;
    controls->addWidget(loadButton);
    controls->addWidget(new QLabel(tr("At once:"), this));
    controls->addWidget(m_jobs);
    controls->addWidget(new QLabel(tr("Pause per server:"), this));
    controls->addWidget(m_interval);
    controls->addStretch();
    controls->addWidget(m_startButton);
    controls->addWidget(m_stopButton);
    controls->addWidget(m_resumeButton);

    m_table = new QTableView(this);
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    // Fixed row heights: a view of thousands of rows never measures them all.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Room for what a typical row holds; the error, last, takes what is left.
    const QFontMetrics metrics(m_table->font());
    // The extra 16 pixels leave space around the text, so that a sample that just fits is not cut
    // short.
    const auto widthOf = [&metrics](const QString &sample) { return metrics.horizontalAdvance(sample) + 16; };
    m_table->setColumnWidth(BatchTableModel::Query, widthOf(QStringLiteral("subdomain.example-name.com")));
    m_table->setColumnWidth(BatchTableModel::Status, widthOf(QStringLiteral("no_service")));
    m_table->setColumnWidth(BatchTableModel::Registrar, widthOf(QStringLiteral("Example Registrar, LLC")));
    m_table->setColumnWidth(BatchTableModel::Expires,
                            widthOf(QLocale().toString(QDate(2000, 12, 28), QLocale::ShortFormat)));
    m_table->setColumnWidth(BatchTableModel::NameServers, widthOf(QStringLiteral("ns1.example.net ns2.example.net")));
    m_table->setColumnWidth(BatchTableModel::Server, widthOf(QStringLiteral("whois.registrar.example")));

    m_progress = new QProgressBar(this);
    m_progress->setFormat(tr("%v/%m"));
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progressText = new QLabel(this);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(m_progressText);
    bottom->addWidget(m_csvButton);
    bottom->addWidget(m_jsonButton);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_input);
    splitter->addWidget(m_table);
    // The sizes work as shares: the table gets about four times the height of the input box.
    splitter->setSizes({120, 480});
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(makeMenus(loadButton));
    layout->addLayout(controls);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);

    connect(loadButton, &QPushButton::clicked, this, &BatchWindow::loadFile);
    connect(m_startButton, &QPushButton::clicked, this, &BatchWindow::start);
    connect(m_stopButton, &QPushButton::clicked, this, &BatchWindow::stop);
    connect(m_resumeButton, &QPushButton::clicked, this, &BatchWindow::resume);
    connect(m_csvButton, &QPushButton::clicked, this, [this] { exportAs(BatchRowFormat::Kind::Csv); });
    connect(m_jsonButton, &QPushButton::clicked, this, [this] { exportAs(BatchRowFormat::Kind::JsonLines); });
    connect(m_table, &QTableView::doubleClicked, this, &BatchWindow::openRow);

    // This only fills the table and sets the run's id. Nothing is looked up until the user
    // resumes.
    restoreUnfinishedRun();
    updateProgress();
    updateButtons();
}

// The job stops its run and waits for it, as it does when the program quits.
BatchWindow::~BatchWindow() = default;

// Needs the Start, Stop and Resume buttons, whose tool tips it sets, and has to run before the
// first updateButtons, which switches the actions made here.
QMenuBar *BatchWindow::makeMenus(QPushButton *loadButton)
{
    auto *bar = new QMenuBar(this);
    // The window is the context of the connection, so a slot is not called once the window is
    // gone. The returned action is kept where updateButtons has to switch it.
    const auto add = [this](QMenu *menu, const QString &text, const QKeySequence &keys, auto slot) {
        QAction *action = menu->addAction(text);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu *file = bar->addMenu(tr("&File"));
    add(file, tr("&Load File..."), QKeySequence::Open, [loadButton] { loadButton->click(); });
    m_csvAction = add(file, tr("Export &CSV..."), QKeySequence(QStringLiteral("Ctrl+E")),
                      [this] { exportAs(BatchRowFormat::Kind::Csv); });
    m_jsonAction = add(file, tr("Export &JSON Lines..."), QKeySequence(QStringLiteral("Ctrl+Shift+E")),
                       [this] { exportAs(BatchRowFormat::Kind::JsonLines); });
    file->addSeparator();
    add(file, tr("&Close"), QKeySequence::Close, [this] { close(); });
    QMenu *run = bar->addMenu(tr("&Run"));
    m_startAction = add(run, tr("&Start"), QKeySequence(QStringLiteral("Ctrl+Return")), [this] { start(); });
    m_stopAction = add(run, tr("S&top"), QKeySequence(QStringLiteral("Esc")), [this] { stop(); });
    m_resumeAction = add(run, tr("&Resume"), QKeySequence(QStringLiteral("Ctrl+R")), [this] { resume(); });
    // The buttons name their keys.
    //: Tool tip of a Batch Lookup button; %1 its shortcut, e.g. Ctrl+Return.
    m_startButton->setToolTip(tr("Start (%1)").arg(m_startAction->shortcut().toString(QKeySequence::NativeText)));
    //: Tool tip of a Batch Lookup button; %1 its shortcut.
    m_stopButton->setToolTip(tr("Stop (%1)").arg(m_stopAction->shortcut().toString(QKeySequence::NativeText)));
    //: Tool tip of a Batch Lookup button; %1 its shortcut.
    m_resumeButton->setToolTip(tr("Resume (%1)").arg(m_resumeAction->shortcut().toString(QKeySequence::NativeText)));
    return bar;
}

void BatchWindow::setQueries(const QString &text)
{
    m_input->setPlainText(text);
}

void BatchWindow::loadFile()
{
    const QString path =
        openFileDialog.askOpen(this, tr("Load Queries"), tr("Text files (*.txt *.csv *.list);;All files (*)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    // Opening comes first, so that isOpen() in the message tells the two failures apart: a file
    // that did open was too large. A file of exactly 64 MiB is still accepted.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxInputBytes) {
        QMessageBox::warning(this, tr("Load Queries"),
                             //: %1 a file path, %2 the reason (e.g. too large, or the system's error).
                             tr("%1 cannot be loaded: %2")
                                 .arg(QDir::toNativeSeparators(path),
                                      file.isOpen() ? tr("the file is too large") : file.errorString()));
        return;
    }
    // Replaces what the box held. Bytes that are not valid UTF-8 become replacement characters and
    // do not fail the load.
    m_input->setPlainText(QString::fromUtf8(file.readAll()));
}

void BatchWindow::restoreUnfinishedRun()
{
    StoreConnection store;
    BatchRecords records(store);
    for (const BatchRecords::Run &run : records.runs(20)) {
        if (run.label != runLabel)
            continue;
        // The first run with this window's label settles it. When that one has finished, the
        // search ends, and an older run that was cut short is not brought back.
        if (run.finished)
            return;
        // resume launches under this id, and updateButtons enables Resume only when there is one.
        // A run of 10 items with 4 stored results opens with 6 rows waiting.
        m_runId = run.id;
        m_model->reset(records.items(run.id), records.results(run.id));
        updateProgress();
        return;
    }
}

// When a run is going on or the text holds no items, this returns before anything is touched, so
// the table keeps its earlier results.
void BatchWindow::start()
{
    if (isRunning())
        return;
    const QList<BatchItem> items = BatchInput::parse(m_input->toPlainText());
    if (items.isEmpty())
        return;
    StoreConnection store;
    // A negative id means that the run was not stored. It is launched all the same, updateProgress
    // shows the note while no job is running, and updateButtons keeps Resume disabled.
    m_runId = BatchRecords(store).create(runLabel, BatchInput::digest(items), items);
    m_storeProblem = m_runId < 0 ? tr("The run cannot be kept in the store: its results show here only.")
                                 : QString();
    // Has to come before launch, which takes the counts for its estimate from the model, and
    // before any result arrives that needs its row.
    m_model->reset(items);
    launch(items, m_runId);
}

// Keeps the table, the run's id and any store problem. With 40 of 100 rows done, the other 60 are
// launched and their results fill the gaps.
void BatchWindow::resume()
{
    if (isRunning())
        return;
    const QList<BatchItem> waiting = m_model->waitingItems();
    if (waiting.isEmpty())
        return;
    launch(waiting, m_runId);
}

void BatchWindow::launch(const QList<BatchItem> &items, qint64 runId)
{
    // The constructor reads these two back, so the next window opens with the values used last.
    AppSettings::setValue(AppSettings::BatchJobs, m_jobs->value());
    AppSettings::setValue(AppSettings::BatchInterval, m_interval->value());
    // Each launch gets its own estimate, told how many rows are done already. A run resumed at 40
    // of 100 starts from 40, so those rows do not pass for the speed of this stretch.
    m_estimate = std::make_unique<BatchEstimate>(m_model->doneCount(), int(m_model->items().size()));
    updateProgress();
    // The options are a copy taken at launch: turning the spin boxes during a run affects the next
    // launch only.
    BatchRunner::Options options;
    options.jobs = m_jobs->value();
    options.intervalMs = m_interval->value();
    options.maxAgeSeconds = AppSettings::intValue(AppSettings::CacheMaxAge);
    options.runId = runId;
    // Owned by the window and the job together, so the job can report its count without touching
    // the window. Atomic because it is written in the job and read in runFinished.
    auto storeFailures = std::make_shared<std::atomic<int>>(0);
    // The job works on copies and does not capture this, so it reads no widget or member while the
    // window goes on changing them.
    const bool started = m_job.start([items, options, storeFailures, listFile = m_listFile](auto &run) {
        // Fetched inside the job, so that any wait for the list does not hold up the window. It is
        // declared before the runner and so outlives it.
        const std::shared_ptr<const ServerList> list = ServerListSource::fileOrCurrent(listFile).get();
        BatchRunner runner(list, ResolutionOptions::fromSettings(*list), options);
        // The stopper refers to the local runner. It is installed before stopRequested() is read,
        // so a stop that came too early for it is still noticed and the runner then gets an empty
        // list.
        run.setStopper([&runner] { runner.stop(); });
        runner.run(run.stopRequested() ? QList<BatchItem>() : items,
                   [&run](const BatchItemResult &result) { run.post(result); });
        // Has to be cleared before the runner goes out of scope, or a late stop would call into a
        // destroyed object.
        run.setStopper(nullptr);
        storeFailures->store(runner.storeFailures());
    });
    // Taken over only when the job did start; otherwise the window keeps the counter of the run
    // before.
    if (started)
        m_runStoreFailures = std::move(storeFailures);
    updateButtons();
}

void BatchWindow::stop()
{
    // The buttons are left alone here: runFinished brings them up to date when the job reports its
    // end.
    m_job.stop();
}

// The model comes first, because the other three steps read its counts or cells. The buttons are
// included since the first result makes export possible.
void BatchWindow::addResults(const QList<BatchItemResult> &arrived)
{
    m_model->addResults(arrived);
    fitColumns();
    updateProgress();
    updateButtons();
}

void BatchWindow::fitColumns()
{
    // The first rows set the widths: what they hold shows whole, never
    // narrower than the window began with. Later rows leave them be, so
    // that thousands of rows are not measured again and again.
    constexpr int rowsThatSetWidths = 200;
    // The count includes the results that just arrived: going from 150 to 190 still fits the
    // columns, going from 190 to 230 does not.
    if (m_model->doneCount() > rowsThatSetWidths)
        return;
    // Error is left out, as the last section stretches over the space that remains.
    for (const int column : {BatchTableModel::Query, BatchTableModel::Status, BatchTableModel::Registrar,
                             BatchTableModel::Expires, BatchTableModel::NameServers, BatchTableModel::Server}) {
        const int before = m_table->columnWidth(column);
        m_table->resizeColumnToContents(column);
        // Fitting to contents can also shrink a column, so the earlier width is the lower bound:
        // 150 stays 150 when the contents need 120, and becomes 210 when they need 210. A column
        // the user widened is not narrowed either.
        m_table->setColumnWidth(column, std::max(before, m_table->columnWidth(column)));
    }
}

// The failure count is copied first because updateProgress shows it. Both updates depend on
// isRunning() being false by now. The signal goes out last, so that its receivers find the window
// up to date.
void BatchWindow::runFinished()
{
    m_storeFailures = m_runStoreFailures ? m_runStoreFailures->load() : 0;
    updateProgress();
    updateButtons();
    Q_EMIT runEnded();
}

void BatchWindow::updateProgress()
{
    const int total = int(m_model->items().size());
    const int done = m_model->doneCount();
    // A range from 0 to 0 would turn the bar into a busy indicator, so an empty table gets 0 to 1.
    m_progress->setRange(0, qMax(total, 1));
    m_progress->setValue(done);
    // Nothing run yet: no count of nothing.
    m_progress->setTextVisible(total > 0);
    // With no job running the label tells what is left over: 40 of 100 done reads as 60 waiting,
    // followed by any trouble with the store.
    if (!isRunning()) {
        QStringList notes;
        if (done != total)
            //: Progress note of the Batch Lookup; %n lookups not yet run.
            notes << tr("%n waiting", nullptr, int(total - done));
        // A run that is not in the store at all says just that; a count of failed writes would add
        // nothing.
        if (!m_storeProblem.isEmpty())
            notes << m_storeProblem;
        else if (m_storeFailures > 0)
            notes << tr("%n write(s) to the store failed: those results are not kept.", nullptr, m_storeFailures);
        m_progressText->setText(notes.join(QStringLiteral("; ")));
        return;
    }
    // The estimate is null until the first launch, and after a run it stays until the next launch
    // replaces it.
    if (m_estimate)
        m_estimate->setDone(done);
    const QString left = m_estimate ? m_estimate->timeLeft() : QString();
    //: Progress of the Batch Lookup; %1 the time left, e.g. "2 min 10 s".
    m_progressText->setText(left.isEmpty() ? QString() : tr("%1 left").arg(left));
}

// Works the states out afresh from the job, the run's id and the model's counts, so a method that
// changes one of these has to call this afterwards.
void BatchWindow::updateButtons()
{
    const bool running = isRunning();
    m_startButton->setEnabled(!running);
    m_stopButton->setEnabled(running);
    // Resume needs a run with an id and at least one row without a result: it is off for 10 of 10
    // done, and off for an id of -1.
    m_resumeButton->setEnabled(!running && m_runId >= 0 && m_model->doneCount() < m_model->items().size());
    m_input->setReadOnly(running);
    // Something to export once a row has its result.
    const bool rows = m_model->doneCount() > 0;
    m_csvButton->setEnabled(rows);
    m_jsonButton->setEnabled(rows);
    m_csvAction->setEnabled(rows);
    m_jsonAction->setEnabled(rows);
    // The actions copy their buttons, so a shortcut cannot do what the button does not offer at
    // that moment.
    m_startAction->setEnabled(m_startButton->isEnabled());
    m_stopAction->setEnabled(m_stopButton->isEnabled());
    m_resumeAction->setEnabled(m_resumeButton->isEnabled());
}

void BatchWindow::openRow(const QModelIndex &index)
{
    // The index is tested before result(), which needs a row inside the table. A row still waiting
    // has no answer to open.
    if (!index.isValid() || !m_model->result(index.row()))
        return;
    const BatchItemResult &result = *m_model->result(index.row());
    if (!result.item.isValid())
        return;
    Q_EMIT openAnswer(result.item.query, QString());
}

// QSaveFile writes to a temporary file and replaces path only on commit, so a failed export leaves
// an existing file as it was. A failed write is remembered and makes commit fail, which is why the
// single writes are not checked. error must not be null, as it is set on failure.
bool BatchWindow::exportRows(const QString &path, BatchRowFormat::Kind kind, QString *error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    file.write(BatchRowFormat::header(kind));
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // Waiting rows are left out, so an export made during a run holds what has arrived so far.
        if (const std::optional<BatchItemResult> &result = m_model->result(row))
            file.write(BatchRowFormat::row(kind, *result));
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

void BatchWindow::exportAs(BatchRowFormat::Kind kind)
{
    const bool csv = kind == BatchRowFormat::Kind::Csv;
    const QString path = saveFileDialog.askSave(this, csv ? tr("Export CSV") : tr("Export JSON Lines"),
                                                csv ? tr("CSV files (*.csv)") : tr("JSON Lines files (*.jsonl)"));
    // An empty path means that no file was chosen, and nothing is written or reported.
    if (path.isEmpty())
        return;
    QString error;
    if (!exportRows(path, kind, &error)) {
        QMessageBox::warning(this, tr("Export"),
                             //: %1 a file path, %2 the reason.
                             tr("%1 could not be written: %2").arg(QDir::toNativeSeparators(path), error));
    }
}
