// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/SafeTextBrowser.h"

#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

#include "gui/UntrustedMarkup.h"

namespace {

// Our compiled-in resources are addressed as ":/..." or "qrc:/...".
QString ownResourcePath(const QUrl &name)
{
    // A name such as qrc:/a.png has the path /a.png and becomes :/a.png, the form QFile opens.
    if (name.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0)
        return QLatin1Char(':') + name.path();
    const QString text = name.toString();
    if (name.scheme().isEmpty() && text.startsWith(QLatin1String(":/")))
        return text;
    return QString();
}

} // namespace

SafeTextBrowser::SafeTextBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
    // With link opening off the base class does not navigate on a click but still emits
    // anchorClicked, which handleAnchor() receives. The qualified calls reach the base setters,
    // one of which this class hides.
    QTextBrowser::setOpenLinks(false);
    QTextBrowser::setOpenExternalLinks(false);
    document()->setUndoRedoEnabled(false);
    connect(this, &QTextBrowser::anchorClicked, this, &SafeTextBrowser::handleAnchor);
}

QVariant SafeTextBrowser::loadResource(int type, const QUrl &name)
{
    const QString path = ownResourcePath(name);
    if (path.isEmpty())
        return UntrustedMarkup::placeholder(type);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return UntrustedMarkup::placeholder(type);
    const QByteArray data = file.readAll();
    if (type == QTextDocument::ImageResource) {
        QImage image;
        // Bytes that do not decode as an image end in the same placeholder as a name that is not
        // ours.
        if (image.loadFromData(data))
            return image;
        return UntrustedMarkup::placeholder(type);
    }
    return QString::fromUtf8(data);
}

bool SafeTextBrowser::isOpenableLink(const QUrl &url)
{
    return UntrustedMarkup::isOpenableLink(url);
}

// Hides the non-virtual base setter, so only a call made through this class changes
// m_openExternal.
void SafeTextBrowser::setOpenExternalLinks(bool open)
{
    m_openExternal = open;
}

void SafeTextBrowser::handleAnchor(const QUrl &url)
{
    // Any other click is dropped without a message.
    if (!m_openExternal || !isOpenableLink(url))
        return;
    QDesktopServices::openUrl(url);
}
