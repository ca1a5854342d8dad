// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>

#include "gui/ExecScriptEvent.h"

// A text browser that turns script links ("execscript.fun?name=...") into
// execScript() calls and hands web and mail links to the desktop. It never
// follows a link itself and loads no resource but the synopsis pictures.
class SynopsisBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit SynopsisBrowser(QWidget *parent = nullptr);

    // Splits a script link into name and parameters; false for other links.
    static bool parseScriptLink(const QUrl &url, QString &name, ScriptParams &params);

    QVariant loadResource(int type, const QUrl &name) override;
    bool event(QEvent *e) override;

signals:
    void execScript(QString name, ScriptParams Params);

public slots:
    // What activating a link does.
    void activateLink(const QUrl &url);

protected:
    // Links and programmatic setSource() calls alike go through activateLink.
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;
};
