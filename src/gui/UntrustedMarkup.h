// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariant>

class QUrl;

// What a view may do with markup that came from a server: load nothing it
// names, and open only web and mail links.
class UntrustedMarkup
{
public:
    // A harmless stand-in for a resource (image, style sheet, page) that markup
    // names. A null value would make a text document read the name as a file.
    static QVariant placeholder(int resourceType);

    // True for the link schemes the desktop may open on a click: http, https
    // and mailto.
    static bool isOpenableLink(const QUrl &url);
};
