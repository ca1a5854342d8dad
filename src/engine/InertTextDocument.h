#pragma once

#include <QTextDocument>

// A rich-text document for markup that came from a server: it never loads
// anything the markup names (images, style sheets), so a page cannot make us
// read local files or devices. Every resource is a harmless placeholder.
class InertTextDocument : public QTextDocument
{
    Q_OBJECT
public:
    explicit InertTextDocument(QObject *parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};
