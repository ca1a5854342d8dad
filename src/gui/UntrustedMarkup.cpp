// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/UntrustedMarkup.h"

#include <QImage>
#include <QTextDocument>
#include <QUrl>

QVariant UntrustedMarkup::placeholder(int resourceType)
{
    if (resourceType == QTextDocument::ImageResource) {
        // The format needs an alpha channel for the transparent fill to draw nothing.
        QImage pixel(1, 1, QImage::Format_ARGB32);
        pixel.fill(Qt::transparent);
        return pixel;
    }
    if (resourceType == QTextDocument::StyleSheetResource)
        return QStringLiteral("/* */");
    return QStringLiteral(" ");
}

bool UntrustedMarkup::isOpenableLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https")
            || scheme == QLatin1String("mailto"));
}
