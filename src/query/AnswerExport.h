// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include <functional>

class SynopsisWidget;
class QPrinter;
class QTabWidget;
class QTextBrowser;
class QWidget;

// Saving and printing what a query window's chosen view shows: the answer as
// a web page or text, the raw text, or the synopsis. Files are UTF-8, and the
// folder of the last one is where the next dialog opens.
class AnswerExport
{
    Q_DECLARE_TR_FUNCTIONS(AnswerExport)
public:
    // The views, in the order of the tabs; flushAnswer puts the pieces of a
    // long answer still waiting into its view. dialogs parents the dialogs.
    AnswerExport(QWidget *dialogs, QTabWidget *tabs, QTextBrowser *answer, QTextBrowser *raw,
                 SynopsisWidget *synopsis, std::function<void()> flushAnswer);

    // Asks where, then writes; a failure is said in a message box.
    void save();
    void print(QPrinter *printer);

private:
    QWidget *m_dialogs;
    QTabWidget *m_tabs;
    QTextBrowser *m_answer;
    QTextBrowser *m_raw;
    SynopsisWidget *m_synopsis;
    std::function<void()> m_flushAnswer;
};
