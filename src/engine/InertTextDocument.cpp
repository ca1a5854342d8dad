#include "engine/InertTextDocument.h"

#include <QImage>

InertTextDocument::InertTextDocument(QObject *parent)
    : QTextDocument(parent)
{
}

QVariant InertTextDocument::loadResource(int type, const QUrl &name)
{
    Q_UNUSED(name);
    // A null value would make the document fall back to reading the name as
    // a file; a valid empty resource stops it there.
    if (type == ImageResource) {
        QImage pixel(1, 1, QImage::Format_ARGB32);
        pixel.fill(Qt::transparent);
        return pixel;
    }
    return QByteArray(" ");
}
