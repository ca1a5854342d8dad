// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "engine/ResolutionOptions.h"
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
// runs on a thread of its own; Stop ends it, and closing the window stops
// it and waits for it, so nothing is left running.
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
    bool running() const { return m_thread.joinable() && !m_finished.load(); }
    // The selected rows (all when none is selected) as CSV with its header.
    QByteArray csv(bool selectedOnly) const;

signals:
    // A name to look up in a window of its own.
    void openAnswer(const QString &query, const QString &target);
    void finished();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void addRow(const NameSearchRow &row);
    void ended();
    void join();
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

    std::unique_ptr<NsProbe> m_systemProbe;
    std::shared_ptr<NameSearch> m_search;
    std::thread m_thread;
    std::atomic<bool> m_finished{true};
    int m_total = 0;
};
