// SPDX-License-Identifier: GPL-3.0-or-later
#include "watchwindow/WatchWindow.h"

#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

#include "common/AppSettings.h"
#include "common/Clock.h"
#include "config/ServerList.h"
#include "config/ServerListSource.h"
#include "engine/ResolutionOptions.h"
#include "gui/ExpiryDistance.h"
#include "watch/CalendarWriter.h"
#include "watchwindow/DesktopNotifier.h"
#include "watchwindow/WatchFieldText.h"
#include "watch/SnapshotDiff.h"
#include "watch/WatchReportJson.h"

namespace {

// The window looks whether names are due this often; each is asked once per
// check interval.
constexpr int periodicLookMs = 15 * 60 * 1000;
// Ninety days are 7,776,000,000 ms, more than a 32-bit int holds, so the product is made in 64
// bits from its first factor on.
constexpr qint64 changesShownMs = qint64(90) * 24 * 3600 * 1000;
constexpr int historyShown = 10;
// Cells keep their sort key under this role, apart from the text shown, so that dates sort by day
// and not by how the locale writes them.
constexpr int sortRole = Qt::UserRole + 1;

// A time of 0 stands for "never" and gives an empty text instead of a day in 1970. reload() relies
// on this for names without a check or a recent change.
QString localTime(qint64 ms)
{
    return ms > 0 ? QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms).toLocalTime(), QLocale::ShortFormat)
                  : QString();
}

// The dialog of Enter Expiry Date: a day, or none to clear the entered one.
std::optional<QDate> askExpiryDate(QWidget *parent, const QString &name, const QDate &shown)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(WatchWindow::tr("Enter Expiry Date"));
    auto *layout = new QFormLayout(&dialog);
    auto *note = new QLabel(WatchWindow::tr("The registry of %1 does not publish its expiry. The date you enter "
                                            "is shown as entered by you until the registry gives one.")
                                .arg(name));
    note->setWordWrap(true);
    layout->addRow(note);
    // The date shown before is offered again; without one the editor starts a year from today.
    auto *day = new QDateEdit(shown.isValid() ? shown : QDate::currentDate().addYears(1));
    day->setCalendarPopup(true);
    layout->addRow(WatchWindow::tr("&Expires:"), day);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The Clear button closes the dialog as accepted, so this flag is what tells it from OK. It is
    // there only when a date is entered that could be cleared. The lambda may refer to the locals
    // because exec() returns before they go.
    bool cleared = false;
    if (shown.isValid()) {
        QObject::connect(buttons->addButton(WatchWindow::tr("&Clear"), QDialogButtonBox::ResetRole),
                         &QPushButton::clicked, &dialog, [&] {
                             cleared = true;
                             dialog.accept();
                         });
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Three outcomes leave this function: nullopt for Cancel, an invalid date for Clear and a
    // valid one for OK. enterExpiry() depends on the difference between the first two.
    return cleared ? QDate() : day->date();
}

// Makes one read-only cell of the table. Without a sort key of its own the text is the key. The
// item has no owner until reload() appends its row to the model.
QStandardItem *cell(const QString &text, const QVariant &sortKey = QVariant())
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(sortKey.isValid() ? sortKey : QVariant(text), sortRole);
    return item;
}

} // namespace

// Sets up the widgets, then the periodic look, then fills the window from the store. The job gets
// two callbacks: one gathers a check's events in m_events, the other runs finishCheck() at its
// end. No check starts here; the first periodic one comes when the timer first fires.
WatchWindow::WatchWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_notifier(&DesktopNotifier::notify)
    , m_job(this, {[this](const QList<WatchEvent> &events) { m_events += events; }, [this] { finishCheck(); }})
{
    setWindowTitle(tr("Watch List"));
    setObjectName(QStringLiteral("WatchWindow"));

    // Six columns, in the order in which reload() builds its rows; the headers, the rows and the
    // column constants must change together.
    m_model = new QStandardItemModel(0, 6, this);
    m_model->setHorizontalHeaderLabels(
        {tr("Name"), tr("Status"), tr("Registrar"), tr("Expires"), tr("Last check"), tr("Last change")});
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setSortRole(sortRole);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Column -1 makes the filter look in every column, so a registrar or a status can be typed as
    // well as a name.
    m_proxy->setFilterKeyColumn(-1);

    m_filter = new QLineEdit;
    m_filter->setPlaceholderText(tr("Filter"));
    m_filter->setClearButtonEnabled(true);
    // The filter is a fixed string, not a pattern: the dot in "a.de" matches only a dot.
    connect(m_filter, &QLineEdit::textChanged, m_proxy, &QSortFilterProxyModel::setFilterFixedString);

    m_table = new QTableView;
    m_table->setModel(m_proxy);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(NameColumn, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    // Each column as wide as what it holds; the registrar takes what is left.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(RegistrarColumn, QHeaderView::Stretch);
    // The index may be of any column and its row counts in the sorted, filtered proxy, so the name
    // is read from the proxy's name column.
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        Q_EMIT openAnswer(m_proxy->index(index.row(), NameColumn).data().toString(), QString());
    });
    // This must come after setModel(), which gives the view a new selection model; a connection
    // made to an earlier one would not follow the table.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showHistory(selectedName()); });
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, &WatchWindow::showContextMenu);
    // An empty text means the command succeeded. reportEnded is emitted either way, with the
    // status bar told only of a failure.
    connect(&m_reportCommand, &ReportCommand::finished, this, [this](const QString &failure) {
        if (!failure.isEmpty())
            statusBar()->showMessage(tr("The report command failed: %1").arg(failure));
        Q_EMIT reportEnded(failure);
    });

    m_changes = new QTreeWidget;
    m_changes->setHeaderLabels({tr("Time"), tr("Name"), tr("Field"), tr("Before"), tr("After")});
    m_changes->setRootIsDecorated(false);
    m_history = new QTableWidget;
    m_history->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The widgets are made without a parent; the layout and the splitters take them over, and
    // setCentralWidget() gives the whole tree to the window.
    auto *top = new QWidget;
    auto *layout = new QVBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_filter);
    layout->addWidget(m_table);
    auto *lower = new QSplitter(Qt::Horizontal);
    lower->addWidget(m_changes);
    lower->addWidget(m_history);
    auto *split = new QSplitter(Qt::Vertical);
    split->addWidget(top);
    split->addWidget(lower);
    setCentralWidget(split);
    buildActions();
    statusBar();

    m_periodic.setInterval(periodicLookMs);
    // With false the check is not forced as Check Now is. A tick during a running check is dropped
    // by checkNow().
    connect(&m_periodic, &QTimer::timeout, this, [this] { checkNow(false); });
    m_periodic.start();
    resize(900, 600);
    // Reloading needs the tables built above, and it comes before the message on a store that did
    // not open, so that this message is the last one set.
    reload();
    if (!m_list.isOpen())
        //: Status bar of the Watch List; %1 the database's error, in English.
        statusBar()->showMessage(tr("The watch list cannot be opened: %1").arg(m_list.errorText()));
}

// The job stops a check under way and waits for it.
WatchWindow::~WatchWindow() = default;

void WatchWindow::buildActions()
{
    QMenu *menu = menuBar()->addMenu(tr("&Watch"));
    QToolBar *tools = addToolBar(tr("Watch List"));
    tools->setObjectName(QStringLiteral("watchToolBar"));
    // Puts one action into both the menu and the toolbar, so that the two share text, shortcut and
    // slot. Close is added to the menu alone, without this helper.
    const auto add = [&](const QString &text, const QKeySequence &key, auto slot) {
        QAction *action = menu->addAction(text, this, slot);
        action->setShortcut(key);
        tools->addAction(action);
        return action;
    };
    add(tr("&Add..."), QKeySequence(QKeySequence::New), [this] {
        // The dialog is passed in as a function, and only its text comes back. On Cancel getText()
        // gives an empty text, which splits into no names, and addNames() then returns at once.
        // Doubled spaces add no empty names either.
        const QString typed = askName.ask(
            [this](const QString &title, const QString &label) {
                return QInputDialog::getText(this, title, label);
            },
            tr("Watch a name"), tr("Domain names, separated by spaces:"));
        addNames(typed.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    });
    add(tr("&Remove"), QKeySequence(QKeySequence::Delete), [this] { removeSelected(); });
    // True asks for a refresh, unlike the periodic look and the check after adding names.
    add(tr("&Check Now"), QKeySequence(QKeySequence::Refresh), [this] { checkNow(true); });
    add(tr("&Export Calendar..."), QKeySequence(QKeySequence::Save), [this] { exportCalendar(); });
    menu->addSeparator();
    menu->addAction(tr("C&lose"), QKeySequence(QKeySequence::Close), this, &QWidget::close);
}

void WatchWindow::showContextMenu(const QPoint &position)
{
    const QModelIndex index = m_table->indexAt(position);
    // A click below the last row hits no name, so no menu opens.
    if (!index.isValid())
        return;
    // The menu's actions work on selectedName(), which reads the current row. Without this step
    // they could act on the row that was current before the click.
    m_table->setCurrentIndex(index);
    QMenu menu(this);
    menu.addAction(tr("&Open Last Answer"), this, [this] { Q_EMIT openAnswer(selectedName(), QString()); });
    menu.addAction(tr("&Enter Expiry Date..."), this, &WatchWindow::enterExpiry);
    menu.addSeparator();
    menu.addAction(tr("&Remove"), this, &WatchWindow::removeSelected);
    // The position is relative to the viewport, not to the table with its header, so it is the
    // viewport that maps it to the screen.
    menu.exec(m_table->viewport()->mapToGlobal(position));
}

void WatchWindow::enterExpiry()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    // The dialog starts from the date entered earlier, if any, which also decides whether it
    // offers Clear.
    const std::optional<QDate> day = askExpiry.ask(
        [this](const QString &asked, const QDate &shown) { return askExpiryDate(this, asked, shown); }, name,
        m_list.enteredExpiry(name));
    // Only a missing value is a Cancel. An invalid date goes on, as it is the order to clear the
    // entered one.
    if (!day)
        return;
    QString why;
    if (!m_list.setEnteredExpiry(name, *day, &why)) {
        statusBar()->showMessage(why);
        return;
    }
    statusBar()->showMessage(day->isValid() ? tr("%1: expires %2, entered by you.")
                                                  .arg(name, QLocale().toString(*day, QLocale::ShortFormat))
                                            : tr("%1: the expiry entered by you is cleared.").arg(name));
    // The date's text, sort key and highlight are all worked out in reload(), so the row is
    // rebuilt rather than patched.
    reload();
}

// Goes by the current row, not by the selection: with several rows selected it still gives one
// name. Empty when no row is current, which the callers test for.
QString WatchWindow::selectedName() const
{
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? m_proxy->index(current.row(), NameColumn).data().toString() : QString();
}

void WatchWindow::addNames(const QStringList &names)
{
    if (names.isEmpty())
        return;
    QString why;
    QStringList already;
    // The names come back in two groups: those newly added as the result, those on the list before
    // in already. No result at all means a failure, with the reason in why.
    const std::optional<QStringList> added = m_list.add(names, &why, &already);
    if (!added) {
        statusBar()->showMessage(why);
        return;
    }
    // Both sentences can appear together: adding "a.de b.de" with b.de on the list gives "Watching
    // a.de. Already watched: b.de."
    QStringList said;
    if (!added->isEmpty())
        //: Status bar of the Watch List after adding names; %1 the names, comma-separated.
        said << tr("Watching %1.").arg(added->join(QStringLiteral(", ")));
    if (!already.isEmpty())
        //: Status bar of the Watch List; %1 names already on it, comma-separated.
        said << tr("Already watched: %1.").arg(already.join(QStringLiteral(", ")));
    statusBar()->showMessage(said.join(QLatin1Char(' ')));
    reload();
    // A name just added is due: it is checked now, not left blank.
    if (!added->isEmpty())
        checkNow(false);
}

void WatchWindow::removeSelected()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    QString why;
    if (!m_list.remove({name}, &why))
        statusBar()->showMessage(why);
    // The rows are read from the store again whether or not the removal worked, so the table shows
    // what is really kept.
    reload();
}

// Rebuilds the table, the list of changes and the history from the store. It keeps no row from
// before, so any change to the list can end with a call to it; what survives is the selected name.
void WatchWindow::reload()
{
    // Taken before the rows go, since removing them also drops the current index that
    // selectedName() reads.
    const QString selected = selectedName();
    m_model->removeRows(0, m_model->rowCount());
    const QList<WatchEvent> changes = m_list.changesSince(Clock::nowMs() - changesShownMs);
    QHash<QString, qint64> lastChange;
    // Keeps the latest change of each name, in whatever order the changes come. value() gives 0
    // for a name not seen yet, so its first change wins.
    for (const WatchEvent &change : changes)
        lastChange.insert(change.name, std::max(lastChange.value(change.name), change.timeMs));
    // The day is counted in UTC, the same for each row of this pass, so one run cannot judge two
    // names by different days.
    const QDate today = Clock::nowUtc().date();
    // A store that cannot be read gives no entries, and the table is then left empty.
    for (const WatchRecords::Entry &entry : m_list.entries().value_or(QList<WatchRecords::Entry>())) {
        const WatchSnapshot &latest = entry.latest;
        QDate expires;
        // This also sets expires, either to the registry's date or to the one the user entered.
        // The tests below use that date, whichever it is.
        const QString expiry = expiryText(entry, today, &expires);
        // A registration past its expiry is no longer "registered".
        const bool expired = latest.isValid() && expires.isValid() && expires < today
            && latest.status != QLatin1String("available");
        // Expiry sorts by Julian day, with 0 for no date, which puts such names before the dated
        // ones; the two time columns sort by milliseconds. A name counts as expired from the day
        // after its date: with 1 May it still shows its status on 1 May and "expired" on 2 May.
        QList<QStandardItem *> row{cell(entry.name),
                                   cell(expired ? tr("expired") : latest.status),
                                   cell(SnapshotDiff::value(latest, QStringLiteral("registrar"))),
                                   cell(expiry, expires.isValid() ? QVariant(expires.toJulianDay()) : QVariant(qint64(0))),
                                   cell(localTime(latest.takenMs), latest.takenMs),
                                   cell(localTime(lastChange.value(entry.name)), lastChange.value(entry.name))};
        // A name never checked is not highlighted, even if the user entered a near date for it,
        // and neither is one found available.
        if (latest.isValid() && ExpiryDistance::isSoon(expires.toString(Qt::ISODate), today)
            && latest.status != QLatin1String("available")) {
            // Text of its own colour on the highlight, whatever the palette.
            const QColor background = expired ? ExpiryDistance::expiredColour() : ExpiryDistance::highlightColour();
            // The expiry cell is coloured in both cases, the status cell only once the name has
            // expired.
            for (const int column : {int(StatusColumn), int(ExpiryColumn)}) {
                if (column == StatusColumn && !expired)
                    continue;
                row.at(column)->setBackground(background);
                row.at(column)->setForeground(QColor(Qt::black));
            }
        }
        // The model takes over the items; the proxy then sorts and filters the new row by itself.
        m_model->appendRow(row);
    }
    // Not said for a store that did not open: its table is empty too, but the error must stay
    // readable.
    if (m_model->rowCount() == 0 && m_list.isOpen())
        statusBar()->showMessage(emptyListText());

    // Clearing deletes the old items, which the tree owns. The list read above is used again, so
    // this view and the Last change column agree.
    m_changes->clear();
    for (const WatchEvent &change : changes) {
        auto *item = new QTreeWidgetItem({localTime(change.timeMs), change.name, WatchFieldText::label(change.field),
                                          WatchFieldText::value(change.field, change.before),
                                          WatchFieldText::value(change.field, change.after)});
        m_changes->addTopLevelItem(item);
    }
    for (int column = 0; column < m_changes->columnCount(); ++column)
        m_changes->resizeColumnToContents(column);
    if (!selected.isEmpty()) {
        // The name is looked up in the proxy because the table's indexes belong to it. A name that
        // was removed, or that the filter hides, is not found, and no row is selected for it.
        const QModelIndexList found = m_proxy->match(m_proxy->index(0, NameColumn), Qt::DisplayRole, selected, 1,
                                                     Qt::MatchExactly);
        if (!found.isEmpty())
            m_table->setCurrentIndex(found.first());
    }
    // Called directly, since the stored snapshots may have changed while the current row did not,
    // and then no signal would refresh the history.
    showHistory(selectedName());
}

// Gives the cell's text and, through shown, the date behind it, so that text, order and colour
// rest on one day. The registry's date comes first and the entered one is only the fallback; with
// neither the text is empty and shown is invalid.
QString WatchWindow::expiryText(const WatchRecords::Entry &entry, const QDate &today, QDate *shown) const
{
    *shown = SnapshotDiff::expiry(entry.latest);
    if (shown->isValid())
        //: The Expiry column of the Watch List; %1 the date, %2 how far away, e.g. "in 3 months".
        return tr("%1 (%2)").arg(QLocale().toString(*shown, QLocale::ShortFormat), ExpiryDistance::text(today, *shown));
    // The registry's own date, once it gives one, replaces the entered one.
    *shown = QDate::fromString(entry.enteredExpiry, Qt::ISODate);
    if (!shown->isValid())
        return QString();
    //: The expiry column of a name whose registry withholds it; %1 the date, %2 how far off it is.
    return tr("%1 (%2), entered by you")
        .arg(QLocale().toString(*shown, QLocale::ShortFormat), ExpiryDistance::text(today, *shown));
}

// Lays the history out sideways: a row for each field and a column for each snapshot. An empty
// name gives no columns, which is how the view is emptied when nothing is selected.
void WatchWindow::showHistory(const QString &name)
{
    // Clearing drops the old cells and headers but not the table's size, so both counts are set
    // anew below.
    m_history->clear();
    const QList<WatchSnapshot> snapshots = name.isEmpty() ? QList<WatchSnapshot>() : m_list.history(name, historyShown);
    const QStringList fields = SnapshotDiff::fields();
    m_history->setRowCount(int(fields.size()));
    m_history->setColumnCount(int(snapshots.size()));
    QStringList labels;
    for (const QString &field : fields)
        labels << WatchFieldText::label(field);
    m_history->setVerticalHeaderLabels(labels);
    QStringList times;
    for (const WatchSnapshot &snapshot : snapshots)
        times << localTime(snapshot.takenMs);
    m_history->setHorizontalHeaderLabels(times);
    for (int column = 0; column < snapshots.size(); ++column) {
        // The newest first: each column is compared with the older one to its right.
        const WatchSnapshot &snapshot = snapshots.at(column);
        // With three snapshots, column 0 is compared with 1 and 1 with 2; column 2 has nothing to
        // its right and is compared with an empty snapshot.
        const WatchSnapshot older = column + 1 < snapshots.size() ? snapshots.at(column + 1) : WatchSnapshot();
        QStringList changed;
        for (const SnapshotDiff::Change &change : SnapshotDiff::changes(older, snapshot))
            changed << change.field;
        for (int row = 0; row < fields.size(); ++row) {
            auto *item = new QTableWidgetItem(
                WatchFieldText::value(fields.at(row), SnapshotDiff::value(snapshot, fields.at(row))));
            if (changed.contains(fields.at(row))) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
                item->setBackground(ExpiryDistance::highlightColour());
                item->setForeground(QColor(Qt::black));
                // The mark is also kept as data, so a changed cell can be told without looking at
                // its font or colour.
                item->setData(Qt::UserRole, true);
            }
            m_history->setItem(row, column, item);
        }
    }
    m_history->resizeColumnsToContents();
}

// Starts a check in the background. One runs at a time: a call during a check, or once the job is
// closed, is dropped and not queued. The results come back through the two callbacks given to the
// job in the constructor.
void WatchWindow::checkNow(bool refresh)
{
    if (isChecking() || m_job.isClosed())
        return;
    statusBar()->showMessage(tr("Checking..."));
    // The settings are read here, before the job starts, and copied into it; a change made during
    // a check counts from the next one on.
    WatchList::CheckOptions options;
    options.refresh = refresh;
    options.jobs = AppSettings::intValue(AppSettings::BatchJobs);
    options.intervalMs = AppSettings::intValue(AppSettings::BatchInterval);
    // The lambda captures copies and not the window, so the other thread does not touch widgets or
    // m_list.
    m_job.start([options, listFile = m_listFile](auto &run) {
        const std::shared_ptr<const ServerList> config = ServerListSource::fileOrCurrent(listFile).get();
        // The store connection belongs to this thread.
        WatchList list;
        // While the check runs, the stopper is the way to reach this thread's list and end it
        // early.
        run.setStopper([&list] { list.stop(); });
        list.check(config, ResolutionOptions::fromSettings(*config), options,
                   [&run](const WatchEvent &event) { run.post(event); });
        // The stopper refers to the local list, so it is taken back before the list goes; a later
        // stop would otherwise call into a destroyed object.
        run.setStopper(nullptr);
    });
}

// Ends a check. The window is reloaded first because notifyAbout() reads the row count and sets
// the final status message; checkEnded comes last, when the report command has been handed its
// events.
void WatchWindow::finishCheck()
{
    // Takes the events and leaves m_events empty in one step, so the next check does not report
    // them again.
    const QList<WatchEvent> events = std::exchange(m_events, {});
    reload();
    notifyAbout(events);
    report(events);
    Q_EMIT checkEnded();
}

// Makes a line of each change and expiry and sends them as one desktop notification, or shows them
// in the status bar if that fails. Names that could not be checked make no line; their count is
// told only when there is nothing else to say.
void WatchWindow::notifyAbout(const QList<WatchEvent> &events)
{
    QStringList lines;
    int notChecked = 0;
    for (const WatchEvent &event : events) {
        switch (event.kind) {
        case WatchEvent::Kind::Change:
            //: A change in the desktop notification of a check; %1 the domain, %2 the field
            //: (e.g. Registrar), %3 its value before, %4 its value now.
            lines << tr("%1: %2: %3 -> %4")
                         .arg(event.name, WatchFieldText::label(event.field),
                              WatchFieldText::value(event.field, event.before),
                              WatchFieldText::value(event.field, event.after));
            break;
        case WatchEvent::Kind::Expiry:
            // A past date expired; it does not expire.
            lines << (event.days < 0
                          //: Desktop notification line; %1 a domain, %2 a date.
                          ? tr("%1 expired on %2").arg(event.name, QLocale().toString(event.expires, QLocale::ShortFormat))
                          //: Desktop notification line; %1 a domain, %2 a date.
                          : tr("%1 expires on %2").arg(event.name, QLocale().toString(event.expires, QLocale::ShortFormat)));
            break;
        case WatchEvent::Kind::NotChecked:
            ++notChecked;
            break;
        }
    }
    // Without lines no notification is sent, and the status bar alone tells how the check ended.
    if (lines.isEmpty()) {
        if (m_model->rowCount() == 0)
            statusBar()->showMessage(emptyListText());
        else if (notChecked == 1)
            statusBar()->showMessage(tr("Checked; 1 name could not be checked."));
        else if (notChecked > 0)
            statusBar()->showMessage(tr("Checked; %n names could not be checked.", nullptr, notChecked));
        else
            statusBar()->showMessage(tr("Checked; nothing new."));
        return;
    }
    //: Title of the desktop notification after a check; %n the number of names with news.
    const QString title = tr("Watch list: %n to report", nullptr, int(lines.size()));
    // A long list is cut: the window shows it whole.
    const QString body = lines.mid(0, 5).join(QLatin1Char('\n'));
    // The notifier may be unset, so it is tested before the call. With seven lines the
    // notification has the first five under a title that counts seven; when it is not taken, the
    // status bar gets all seven.
    if (!m_notifier || !m_notifier(title, body))
        statusBar()->showMessage(title + QStringLiteral(": ") + lines.join(QStringLiteral("; ")));
    else
        statusBar()->showMessage(title);
}

void WatchWindow::report(const QList<WatchEvent> &events)
{
    // Trimmed, so a setting of spaces only counts as no command.
    const QString command = AppSettings::stringValue(AppSettings::WatchReportCommand).trimmed();
    // A quiet check runs nothing; every snapshot is stored before it runs.
    if (command.isEmpty() || events.isEmpty())
        return;
    // Names that could not be checked are events too, so a check with nothing but failures also
    // runs the command. Its end arrives through the finished signal connected in the constructor.
    m_reportCommand.start(command, WatchReportJson::document(events), ReportCommand::defaultTimeoutMs);
}

// Shared by reload() and notifyAbout(), so that an empty list reads the same after a reload and
// after a check.
QString WatchWindow::emptyListText()
{
    //: Shown in the empty Watch List; %1 the Add shortcut, e.g. Ctrl+N.
    return tr("The watch list is empty. Add a name with Add (%1), or with Watch on a lookup's facts.")
        .arg(QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText));
}

void WatchWindow::exportCalendar()
{
    const QString path = saveFileDialog.askSave(this, tr("Export Calendar"), tr("iCalendar files (*.ics)"));
    // An empty path means no file was chosen, and nothing is written.
    if (path.isEmpty())
        return;
    const QList<CalendarWriter::Renewal> renewals = m_list.renewals();
    const QByteArray bytes = CalendarWriter::write(renewals, WatchList::defaultExpiryDays, Clock::nowUtc());
    // QSaveFile writes to a temporary file and puts it in place only in commit(). The tests run in
    // order and stop at the first failure, so a short write is never committed and a calendar
    // already at the path stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        //: Status bar of the Watch List; %1 a file path, %2 the system's reason.
        statusBar()->showMessage(tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    else
        statusBar()->showMessage(tr("%n renewal(s) exported.", nullptr, int(renewals.size())));
}
