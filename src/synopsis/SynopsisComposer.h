// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "synopsis/SynopsisSection.h"

class SynopsisStore;

// Decides which sections a record shows and writes them for export. The view
// and the command-line front end both compose through here.
class SynopsisComposer
{
public:
    // The sections of record index (at its selected address), in page order;
    // empty when there is no such record.
    static SynopsisSectionList sections(const SynopsisStore &store, int index);
    // The sections as plain bordered boxes, one after the other.
    static QString exportHtml(const SynopsisSectionList &sections);
    // The sections as text: each title on a line of its own, then its content.
    static QString plainText(const SynopsisSectionList &sections);
    // Text of one of our section bodies: rows become lines, cells are
    // separated by tabs, tags go and entities are decoded.
    static QString htmlToText(const QString &html);
    static QString noDataText();
};
