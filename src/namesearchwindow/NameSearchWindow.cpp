// SPDX-License-Identifier: GPL-3.0-or-later
#include "namesearchwindow/NameSearchWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include "common/AppSettings.h"
#include "config/CurrentServerList.h"
#include "config/RdapBootstrap.h"
#include "config/RootZone.h"
#include "config/ServerList.h"
#include "namesearch/NameSearchRowFormat.h"
#include "namesearch/SystemNsProbe.h"
#include "namesearch/TldPresets.h"
#include "namesearchwindow/NameSearchFilter.h"
#include "namesearchwindow/NameSearchTableModel.h"

// Builds the search form and result table, and runs one search at a time on a background job.
// Starting a search turns the form's text into candidate names, clears the table and hands the
// names to the job; batches of rows come back through one callback and the end through another.
// The table shows the model through the filter, so a row number taken from the view must be mapped
// back before the model is read. The status line is recomputed from the model's rows after each
// batch and at the end.
NameSearchWindow::NameSearchWindow(QWidget *parent) : NameSearchWindow(Environment(), parent) {}

NameSearchWindow::NameSearchWindow(Environment environment, QWidget *parent)
    : QMainWindow(parent)
    , m_environment(std::move(environment))
    , m_job(this, {[this](const QList<NameSearchRow> &rows) { addRows(rows); }, [this] { ended(); }})
{
    setWindowTitle(tr("Name Search"));
    setObjectName(QStringLiteral("NameSearchWindow"));
    // The list and zone are settled once, here. A missing probe, resolution or set of options is
    // filled in by start(), so changed settings take effect with the next search.
    if (!m_environment.list)
        m_environment.list = CurrentServerList::get();
    if (!m_environment.zone)
        m_environment.zone = &RootZone::shipped();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *form = new QFormLayout;
    m_labels = new QLineEdit(central);
    m_labels->setObjectName(QStringLiteral("labels"));
    m_labels->setPlaceholderText(tr("One name or several, separated by commas"));
    form->addRow(tr("&Name:"), m_labels);

    m_tlds = new QComboBox(central);
    m_tlds->setObjectName(QStringLiteral("tlds"));
    // Editable, because start() resolves the current text, be it a preset's name or a typed list.
    m_tlds->setEditable(true);
    m_tlds->addItems(TldPresets::builtInNames() + TldPresets::userPresets().keys());
    m_tlds->setToolTip(tr("A set of TLDs, or your own list such as com,net,org"));
    form->addRow(tr("&TLDs:"), m_tlds);

    auto *affixes = new QHBoxLayout;
    m_prefixes = new QLineEdit(central);
    m_prefixes->setObjectName(QStringLiteral("prefixes"));
    m_prefixes->setPlaceholderText(tr("Prefixes, as in get,try"));
    m_suffixes = new QLineEdit(central);
    m_suffixes->setObjectName(QStringLiteral("suffixes"));
    m_suffixes->setPlaceholderText(tr("Suffixes, as in hub,ly"));
    affixes->addWidget(m_prefixes);
    affixes->addWidget(m_suffixes);
    form->addRow(tr("Also:"), affixes);
    layout->addLayout(form);

    auto *buttons = new QHBoxLayout;
    m_dns = new QCheckBox(tr("Ask the &DNS first"), central);
    m_dns->setObjectName(QStringLiteral("dns"));
    m_dns->setChecked(true);
    m_dns->setToolTip(tr("A name with name servers in the DNS is registered; its registry is not asked"));
    m_onlyAvailable = new QCheckBox(tr("Only a&vailable"), central);
    m_onlyAvailable->setObjectName(QStringLiteral("onlyAvailable"));
    m_go = new QPushButton(tr("&Search"), central);
    m_go->setObjectName(QStringLiteral("search"));
    m_go->setDefault(true);
    m_stop = new QPushButton(tr("S&top"), central);
    m_stop->setObjectName(QStringLiteral("stop"));
    m_stop->setEnabled(false);
    buttons->addWidget(m_dns);
    buttons->addWidget(m_onlyAvailable);
    buttons->addStretch();
    buttons->addWidget(m_go);
    buttons->addWidget(m_stop);
    layout->addLayout(buttons);

    m_model = new NameSearchTableModel(this);
    m_filter = new NameSearchFilter(this);
    m_filter->setSourceModel(m_model);
    m_table = new QTableView(central);
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setModel(m_filter);
    m_table->setSortingEnabled(true);
    // The verdict column compares by rank and then by name, which puts the available names at the
    // top from the start.
    m_table->sortByColumn(NameSearchTableModel::VerdictColumn, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(NameSearchTableModel::NameColumn, 220);
    m_table->setColumnWidth(NameSearchTableModel::VerdictColumn, 150);
    m_table->setColumnWidth(NameSearchTableModel::RegistrarColumn, 220);
    layout->addWidget(m_table);
    setCentralWidget(central);

    m_status = new QLabel(this);
    statusBar()->addWidget(m_status, 1);

    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *exportAction = file->addAction(tr("&Export as CSV..."), this, &NameSearchWindow::exportCsv);
    exportAction->setShortcut(QKeySequence::Save);
    file->addSeparator();
    file->addAction(tr("&Close"), QKeySequence::Close, this, &QWidget::close);
    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    QAction *copy = edit->addAction(tr("&Copy"), this, &NameSearchWindow::copySelection);
    copy->setShortcut(QKeySequence::Copy);

    connect(m_go, &QPushButton::clicked, this, &NameSearchWindow::start);
    connect(m_labels, &QLineEdit::returnPressed, this, &NameSearchWindow::start);
    connect(m_stop, &QPushButton::clicked, this, &NameSearchWindow::stop);
    connect(m_onlyAvailable, &QCheckBox::toggled, m_filter, &NameSearchFilter::setOnlyAvailable);
    // The view's index belongs to the filter. Its row number would pick the wrong name in the
    // model once the rows are sorted or filtered.
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        const QModelIndex source = m_filter->mapToSource(index);
        if (source.isValid())
            emit openAnswer(m_model->row(source.row()).name, QString());
    });
    auto *escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, this, &NameSearchWindow::stop);
    resize(760, 520);
}

// The job stops the search and waits for it.
NameSearchWindow::~NameSearchWindow() = default;

void NameSearchWindow::start()
{
    // Disabling the Search button is not enough: the Return key in the name field calls this
    // directly.
    if (running())
        return;
    // The input is checked before the table is cleared, so an empty name or an unknown TLD set
    // leaves the previous results on show.
    const QStringList labels = NameCandidates::split(m_labels->text());
    if (labels.isEmpty()) {
        m_status->setText(tr("Type a name to search."));
        return;
    }
    const RdapBootstrap bootstrap = RdapBootstrap::load(RdapBootstrap::Dns);
    const TldPresets presets(*m_environment.zone, bootstrap, *m_environment.list);
    const QStringList tlds = presets.resolve(m_tlds->currentText());
    if (tlds.isEmpty()) {
        //: Status of Name Search; %1 the preset or list the user typed.
        m_status->setText(tr("No TLD to search: %1 names none.").arg(m_tlds->currentText()));
        return;
    }
    const QList<NameCandidate> names = NameCandidates::build(labels, NameCandidates::split(m_prefixes->text()),
                                                             NameCandidates::split(m_suffixes->text()), tlds);
    NameSearch::Options options;
    if (m_environment.options) {
        options = *m_environment.options;
    } else {
        options.batch.jobs = AppSettings::intValue(AppSettings::BatchJobs);
        options.batch.intervalMs = AppSettings::intValue(AppSettings::BatchInterval);
        options.batch.maxAgeSeconds = AppSettings::intValue(AppSettings::CacheMaxAge);
    }
    // Set after either source of options: the zone and the DNS checkbox override what the
    // environment's options hold.
    options.zone = m_environment.zone;
    options.dnsPrecheck = m_dns->isChecked();
    NsProbe *probe = m_environment.probe;
    // Created on first need and reused by later searches of this window. A probe from the
    // environment is a plain pointer, so its owner must keep it alive while a search uses it.
    if (!probe) {
        if (!m_systemProbe)
            m_systemProbe = std::make_shared<SystemNsProbe>();
        probe = m_systemProbe.get();
    }
    const ResolutionOptions resolution =
        m_environment.resolution ? *m_environment.resolution : ResolutionOptions::fromSettings(*m_environment.list);

    // The old rows go and the new total is set before the job starts, so that progress is counted
    // against this search alone.
    m_model->clear();
    m_total = int(names.size());
    auto search = std::make_shared<NameSearch>(m_environment.list, resolution, options, probe);
    // The search gets the probe as a plain pointer, so the job holds its own share of the system
    // probe as keptProbe. The search and the names are captured by value for the same reason: the
    // job must not depend on the window's members.
    const bool started = m_job.start([search, names, keptProbe = m_systemProbe](auto &run) {
        // The stopper refers to the search captured by this function, so it is removed again
        // before the function returns and that capture can go away.
        run.setStopper([&search] { search->stop(); });
        search->run(names, [&run](const NameSearchRow &row) { run.post(row); });
        run.setStopper(nullptr);
    });
    if (!started)
        return;
    // From here until ended() only Stop is enabled. With the table just cleared, the status begins
    // at 0 names checked.
    m_go->setEnabled(false);
    m_stop->setEnabled(true);
    updateStatus();
}

void NameSearchWindow::stop()
{
    // The buttons are left alone here; ended() switches them back.
    m_job.stop();
}

void NameSearchWindow::addRows(const QList<NameSearchRow> &rows)
{
    for (const NameSearchRow &row : rows)
        m_model->add(row);
    // Once per batch rather than per row, since each update walks all the rows to count the
    // available ones.
    updateStatus();
}

void NameSearchWindow::ended()
{
    m_go->setEnabled(true);
    m_stop->setEnabled(false);
    updateStatus();
    emit finished();
}

// With 40 names in all, 12 rows in and 3 of them available, a running search reads "12 of 40
// names, 3 available" and a stopped one puts "Stopped:" before it. At 40 rows it becomes "40
// names, 3 available". The counts come from the model, so hiding rows with the filter does not
// change them.
void NameSearchWindow::updateStatus()
{
    int available = 0;
    for (const NameSearchRow &row : m_model->rows())
        available += row.available() ? 1 : 0;
    const int done = int(m_model->rows().size());
    if (running())
        //: Status of a running Name Search; %1 names checked, %n names in all, %2 available ones.
        m_status->setText(tr("%1 of %n names, %2 available", nullptr, int(m_total)).arg(done).arg(available));
    else if (done < m_total)
        //: Status of a stopped Name Search; %1 names checked, %n names in all, %2 available ones.
        m_status->setText(tr("Stopped: %1 of %n names, %2 available", nullptr, int(m_total)).arg(done).arg(available));
    else
        //: Status after a Name Search; %n names checked, %1 available ones.
        m_status->setText(tr("%n names, %1 available", nullptr, done).arg(available));
}

QByteArray NameSearchWindow::csv(bool selectedOnly) const
{
    QList<int> rows;
    if (selectedOnly) {
        // selectedRows() reports only rows selected across all columns, which the table's row
        // selection mode provides. The indexes are the filter's, so each is mapped to the model's
        // row.
        for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
            rows << m_filter->mapToSource(index).row();
    }
    // Also reached when a selection was asked for but there is none.
    if (rows.isEmpty()) {
        // Walking the filter instead of the model keeps the order on screen and leaves out names
        // hidden by the availability checkbox.
        for (int i = 0; i < m_filter->rowCount(); ++i)
            rows << m_filter->mapToSource(m_filter->index(i, 0)).row();
    }
    QByteArray text = NameSearchRowFormat::begin(NameSearchRowFormat::Kind::Csv);
    for (const int row : std::as_const(rows))
        text += NameSearchRowFormat::row(NameSearchRowFormat::Kind::Csv, m_model->row(row), false);
    return text;
}

void NameSearchWindow::copySelection()
{
    QApplication::clipboard()->setText(QString::fromUtf8(csv(true)));
}

void NameSearchWindow::exportCsv()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Export the Names"), QStringLiteral("names.csv"),
                                                      tr("CSV files (*.csv)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // export leaves an existing file as it was. The chain ends at the first failing step, and
    // errorString() then describes that step.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv(false)) < 0 || !file.commit())
        //: %1 a file path, %2 the system's reason.
        m_status->setText(tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}
