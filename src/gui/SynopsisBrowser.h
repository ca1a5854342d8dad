// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>

#include "synopsis/SynopsisLink.h"

// A text browser that turns the page's own links (see SynopsisLink) into
// pageLinkActivated() calls and hands web and mail links to the desktop. It
// never follows a link itself and loads no resource but the synopsis pictures.
class SynopsisBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit SynopsisBrowser(QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;
    bool event(QEvent *e) override;

signals:
    void pageLinkActivated(const SynopsisLink &link);

public slots:
    // What activating a link does.
    void activateLink(const QUrl &url);

protected:
    // Links and programmatic setSource() calls alike go through activateLink.
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;
};
