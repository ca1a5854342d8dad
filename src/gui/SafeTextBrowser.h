// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>

class QUrl;

// A text browser for text that servers send us. Markup may name images, style
// sheets or links; this view loads only our own compiled-in resources and gives
// a harmless placeholder for every other name, so an answer can never make the
// view read a local file, a device or a data: URL. Links are handled here:
// only http, https and mailto are passed to the desktop, nothing is loaded into
// the view itself.
class SafeTextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit SafeTextBrowser(QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;

    // True for the link schemes the desktop may open on a click.
    static bool isOpenableLink(const QUrl &url);

    // Sets the external link mode. The view never follows a link itself; with
    // external links on, a click on an openable link goes to the desktop.
    void setOpenExternalLinks(bool open);
    bool openExternalLinks() const { return m_openExternal; }

private:
    void handleAnchor(const QUrl &url);

    bool m_openExternal = false;
};
