// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One framed section of a synopsis page: its title, the prefix of its frame
// pictures and its HTML body.
struct SynopsisSection
{
    QString title;
    QString prefix;
    QString content;
};

using SynopsisSectionList = QList<SynopsisSection>;
