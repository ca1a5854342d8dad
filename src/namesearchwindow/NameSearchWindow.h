// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include <memory>
#include <optional>

#include "engine/ResolutionOptions.h"
#include "gui/BackgroundJob.h"
#include "namesearch/NameSearch.h"

class NameSearchFilter;
class NameSearchTableModel;
class NsProbe;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RootZone;
class ServerList;

// File > Name Search: type a name, pick a TLD set (and prefixes and
// suffixes), and watch the table fill in, available names first. The search
// runs on a background job; Stop ends it, and closing the window stops it
// and waits for it, so nothing is left running.
class NameSearchWindow : public QMainWindow
{
    Q_OBJECT
public:
    // What a search runs against; empty members take the user's.
    struct Environment
    {
        std::shared_ptr<const ServerList> list;
        std::optional<ResolutionOptions> resolution;
        const RootZone *zone = nullptr;
        NsProbe *probe = nullptr; // none: the system's resolver
        std::optional<NameSearch::Options> options;
    };

    explicit NameSearchWindow(QWidget *parent = nullptr);
    explicit NameSearchWindow(Environment environment, QWidget *parent = nullptr);
    ~NameSearchWindow() override;

    void start();
    void stop();
    bool running() const { return m_job.isRunning(); }
    // The selected rows (all when none is selected) as CSV with its header.
    QByteArray csv(bool selectedOnly) const;

signals:
    // A name to look up in a window of its own.
    void openAnswer(const QString &query, const QString &target);
    void finished();

private:
    void addRows(const QList<NameSearchRow> &rows);
    void ended();
    void copySelection();
    void exportCsv();
    void updateStatus();

    Environment m_environment;
    QLineEdit *m_labels = nullptr;
    QComboBox *m_tlds = nullptr;
    QLineEdit *m_prefixes = nullptr;
    QLineEdit *m_suffixes = nullptr;
    QCheckBox *m_dns = nullptr;
    QCheckBox *m_onlyAvailable = nullptr;
    QPushButton *m_go = nullptr;
    QPushButton *m_stop = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_status = nullptr;
    NameSearchTableModel *m_model = nullptr;
    NameSearchFilter *m_filter = nullptr;

    // Shared with the search's job, which may outlive a window it did not
    // stop for in time.
    std::shared_ptr<NsProbe> m_systemProbe;
    int m_total = 0;
    BackgroundJob<NameSearchRow> m_job;
};
