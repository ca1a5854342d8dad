// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ServerElement.h"

#include <QDomElement>
#include <QDomNamedNodeMap>

// Copies a DOM element into two hashes, so that a reader can look up attributes and child texts by
// name without the DOM.
ServerElement ServerElement::fromDom(const QDomElement &element)
{
    ServerElement server;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr a = attributes.item(i).toAttr();
        server.attributes.insert(a.name(), a.value());
    }
    // Without the contains() test, insert() would let a later child replace the first.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        if (!server.children.contains(child.tagName()))
            server.children.insert(child.tagName(), child.text());
    return server;
}
