#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "CommandLine.h"
#include "LookupReport.h"
#include "engine/whoisThread.h"

// One lookup on a query worker of its own, reported on the console as it
// goes: chunks (or raw answers) on standard output, log lines on standard
// error with --verbose, or one JSON object at the end.
class LookupSession : public QObject
{
    Q_OBJECT
public:
    explicit LookupSession(const CliOptions &options, QObject *parent = nullptr);

    // Applies the options to the worker; false with error set when the
    // server list asked for cannot be used.
    bool prepare(QString *error);
    // Hands the request to the worker; done() follows.
    void start();

Q_SIGNALS:
    void done(int exitStatus);

private:
    void onMessage(const QString &html);
    void onAnswer(const QString &server, const QStringList &lines);
    void onRaw(const QString &raw);
    void onError(int code, const QString &text);
    void onFinished();
    // Builds the synopsis of the query with the same worker and composition
    // as the window's view.
    QString synopsisText() const;

    CliOptions m_options;
    LookupReport m_report;
    QStringList m_separators;
    whoisThread m_worker;
};
