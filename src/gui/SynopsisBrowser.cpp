// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/SynopsisBrowser.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QImage>

#include "gui/SynopsisLinkEvent.h"
#include "gui/UntrustedMarkup.h"

namespace {

const QString resourcePrefix = QStringLiteral(":/SynRes/");

// The path of one of our synopsis pictures, or empty.
QString synopsisResource(const QUrl &url)
{
    QString path;
    // ":/SynRes/x.png" is no valid URL, but its path survives parsing.
    if (url.scheme().isEmpty() && url.host().isEmpty())
        path = url.path(QUrl::FullyDecoded);
    else if (url.scheme() == QLatin1String("qrc"))
        path = QLatin1Char(':') + url.path(QUrl::FullyDecoded);
    if (!path.startsWith(resourcePrefix) || path.contains(QLatin1String("..")))
        return {};
    return path;
}

} // namespace

SynopsisBrowser::SynopsisBrowser(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &SynopsisBrowser::activateLink);
}

void SynopsisBrowser::activateLink(const QUrl &url)
{
    if (const std::optional<SynopsisLink> link = SynopsisLink::parse(url)) {
        QCoreApplication::postEvent(this, new SynopsisLinkEvent(*link));
        return;
    }
    // Only web and mail links leave the page; a document never opens files
    // or other schemes, and the browser itself follows nothing.
    if (UntrustedMarkup::isOpenableLink(url))
        QDesktopServices::openUrl(url);
}

void SynopsisBrowser::doSetSource(const QUrl &name, QTextDocument::ResourceType)
{
    activateLink(name);
}

bool SynopsisBrowser::event(QEvent *e)
{
    if (e->type() == SynopsisLinkEvent::LinkType) {
        emit pageLinkActivated(static_cast<SynopsisLinkEvent *>(e)->link);
        e->accept();
        return true;
    }
    return QTextBrowser::event(e);
}

QVariant SynopsisBrowser::loadResource(int type, const QUrl &name)
{
    const QString path = synopsisResource(name);
    if (type == QTextDocument::ImageResource) {
        QImage image;
        if (!path.isEmpty())
            image.load(path);
        if (!image.isNull())
            return image;
    }
    // Everything else a document names gets a harmless stand-in.
    return UntrustedMarkup::placeholder(type);
}
