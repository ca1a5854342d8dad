// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/SignalHub.h"
#include "engine/LookupResult.h"
#include "engine/LookupRequest.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class QEvent;
class QStringListModel;
class QModelIndex;
class QPrinter;
class AnswerExport;
class AnswerView;
class Ui_LookupFormClass;
class FactsCard;
class LookupWorker;
class ServerChooser;
struct WorkerReport;

// The content of a main window: query field, server chooser and Go button, the
// "WhoIs", "Raw" and "Synopsis" views of the result above a log, and the query
// worker that runs this window's requests.
class LookupForm : public QWidget
{
    Q_OBJECT
public:
    explicit LookupForm(QWidget *parent = nullptr);
    ~LookupForm() override;

    void print(QPrinter *printer);
    // Asks for `text` with automatic server choice, as if typed and Go clicked.
    void smartRequest(QString text);
    // Shows a past query with its stored answer, without asking the network;
    // target is empty for smart resolution, else "host:port".
    void reopen(const QString &query, const QString &target);

    double getUIFontSize() const;
    void setUIFontSize(double size);
    double getOutputFontSize() const;
    void setOutputFontSize(double size);

    // Where a server text of the chooser sends a request: the automatic entry
    // gives an empty host (smart resolution), any other text the server it
    // names (see ServerAddress), or why it names none.
    struct ServerChoice
    {
        QString host;
        quint16 port = 0;
        QString error; // set when the text names no server
    };
    static ServerChoice serverFromText(const QString &text);

    // True while a long answer is still going into the "WhoIs" view.
    bool isRenderingAnswer() const;
    // From Go until the worker has finished the request, stopped or not.
    bool isRequestRunning() const { return m_requestRunning; }
    // What the last request came to; none before the first ends.
    const std::optional<LookupResult> &lastResult() const { return m_lastResult; }

    // The split between the views and the log, and the chosen view, as the
    // settings keep them for the next window.
    void saveViewState() const;
    void restoreViewState();

    // Enables Go by the query text; run on every edit of the query text.
    void on_queryCombo_textChanged(QString text);

Q_SIGNALS:
    void setPasteEnabled(bool enabled);
    // A request began, is asking a server (its host), and is over.
    void requestStarted();
    void queryStarted(const QString &query);
    void askingServer(const QString &server);
    void serverAskedToWait(const QString &server, int seconds);
    void requestEnded();
    // The verdict of the request that ended, in one line for the status bar.
    void verdictReady(const QString &line);

public Q_SLOTS:
    void on_pb_Go_clicked();
    // Stops the running request and its synopsis; each ends once its worker
    // notices, at the latest after its current network wait slice.
    void stopRequest();
    // What the worker tells, in the order it happened.
    void workerReported(const WorkerReport &report);
    void whoisMessage(QString msg);
    void whoisAnswerChunk(QString servName, const QString &text);
    void whoisRawChunk(const QString &chunk, const QString &server = QString());
    // Shows the facts, and in words why there is no answer where none came.
    void whoisLookupEnded(const LookupResult &result);
    void whoisFinished();
    void internalFocusChangedHandler(QWidget *old, QWidget *now);
    void newServerInserted(const QModelIndex &parent, int start, int end);
    void serversListChangedHandler();
    void fallbackExclusiveChanged();
    void fallbackHostChanged();
    void clearAnswer();
    void clearLog();
    void saveAnswer();
    void cutHandler();
    void copyHandler();
    void pasteHandler();
    void deleteHandler();
    void updateColorConfig();

protected:
    void changeEvent(QEvent *event) override;

private:
    class QLineEdit *focusedComboEdit() const;
    // Go, with the answer taken from where source says.
    void startRequest(LookupRequest::Source source);
    // The query box completes from the history.
    void reloadHistory();
    void selectFallbackServer();
    void connectServerInsertion(bool on);
    // Fills the server chooser; its list opens wide enough for every name.
    void setServers(const QStringList &given);
    void orderTabStops();
    static QString smartName();
    // Whether the chooser stands on its first item, smart resolution.
    bool smartChosen() const;

    // The places where the form meets the synopsis view.
    void startSynopsis(const QString &query);
    void resetSynopsis(const QString &text);

    std::unique_ptr<Ui_LookupFormClass> m_ui;
    // Made with the form and let go (not waited for) when it closes.
    LookupWorker *m_worker;
    // What the server chooser offers, and the list the worker's requests take.
    ServerChooser *m_serverChooser = nullptr;
    FactsCard *m_factsCard = nullptr;
    std::optional<LookupResult> m_lastResult;
    // Whether the running request has shown an answer.
    bool m_answerShown = false;
    QStringListModel *m_historyModel = nullptr;
    std::unique_ptr<AnswerView> m_answerView;
    std::unique_ptr<AnswerExport> m_answerExport;
    bool m_serverInsertionGuard = false;
    bool m_uiFontSizeSet = false;
    bool m_outputFontSizeSet = false;
    bool m_requestRunning = false;
    SignalHub m_signalHub;
};
