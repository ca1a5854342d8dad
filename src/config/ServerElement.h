// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

// A "server" element of the list as the reader sees it: its attributes and,
// for each child element name, the whole text of the first child of that name.
struct ServerElement
{
    QHash<QString, QString> attributes;
    QHash<QString, QString> children;

    bool has(const QString &attribute) const { return attributes.contains(attribute); }
    QString attribute(const QString &name) const { return attributes.value(name); }
    // The child's text, or absent when there is no such child.
    QString child(const QString &name, const QString &absent) const { return children.value(name, absent); }
};
