// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/SynopsisBrowser.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QImage>
#include <QUrlQuery>

#include "gui/UntrustedMarkup.h"

namespace {

const QString scriptPath = QStringLiteral("execscript.fun");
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

bool SynopsisBrowser::parseScriptLink(const QUrl &url, QString &name, ScriptParams &params)
{
    if (url.path().toLower() != scriptPath)
        return false;
    const QUrlQuery query(url);
    const QString value = query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
    if (value.isEmpty())
        return false;
    name = value;
    params.clear();
    bool nameTaken = false;
    for (const auto &item : query.queryItems(QUrl::FullyDecoded)) {
        if (!nameTaken && item.first == QLatin1String("name")) {
            nameTaken = true;
            continue;
        }
        params.append(item);
    }
    return true;
}

void SynopsisBrowser::activateLink(const QUrl &url)
{
    auto *call = new ExecScriptEvent;
    if (parseScriptLink(url, call->scriptName, call->scriptParams)) {
        QCoreApplication::postEvent(this, call);
        return;
    }
    delete call;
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
    if (e->type() == ExecScriptEvent::ExecScriptType) {
        auto *call = static_cast<ExecScriptEvent *>(e);
        emit execScript(call->scriptName, call->scriptParams);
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
