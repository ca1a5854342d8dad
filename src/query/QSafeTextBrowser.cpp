// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/QSafeTextBrowser.h"

#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

#include "synopsis/UntrustedMarkup.h"

namespace {

// Our compiled-in resources are addressed as ":/..." or "qrc:/...".
QString ownResourcePath(const QUrl &name)
{
    // The path keeps its leading slash, so "qrc:/a/b.png" becomes ":/a/b.png", which QFile can
    // open.
    if (name.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0)
        return QLatin1Char(':') + name.path();
    const QString text = name.toString();
    if (name.scheme().isEmpty() && text.startsWith(QLatin1String(":/")))
        return text;
    return QString();
}

} // namespace

QSafeTextBrowser::QSafeTextBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
    // With both off, a click only emits anchorClicked and handleAnchor() decides. The calls name
    // the base class because this class's own setOpenExternalLinks() merely stores a flag.
    QTextBrowser::setOpenLinks(false);
    QTextBrowser::setOpenExternalLinks(false);
    document()->setUndoRedoEnabled(false);
    connect(this, &QTextBrowser::anchorClicked, this, &QSafeTextBrowser::handleAnchor);
}

QVariant QSafeTextBrowser::loadResource(int type, const QUrl &name)
{
    const QString path = ownResourcePath(name);
    // Any name outside the compiled-in resources ends here, before a file is opened.
    if (path.isEmpty())
        return UntrustedMarkup::placeholder(type);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return UntrustedMarkup::placeholder(type);
    const QByteArray data = file.readAll();
    if (type == QTextDocument::ImageResource) {
        QImage image;
        // Data that does not decode as an image gets the same placeholder as a file that does not
        // open.
        if (image.loadFromData(data))
            return image;
        return UntrustedMarkup::placeholder(type);
    }
    return QString::fromUtf8(data);
}

bool QSafeTextBrowser::isOpenableLink(const QUrl &url)
{
    return UntrustedMarkup::isOpenableLink(url);
}

void QSafeTextBrowser::setOpenExternalLinks(bool open)
{
    // The base class setting stays off, so links keep going through handleAnchor().
    m_openExternal = open;
}

void QSafeTextBrowser::handleAnchor(const QUrl &url)
{
    if (!m_openExternal || !isOpenableLink(url))
        return;
    QDesktopServices::openUrl(url);
}
