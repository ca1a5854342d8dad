// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLabel>

// A note for the status bar that the RDAP bootstrap in use is older than six
// months, with a link that updates the server list and the bootstrap files.
// It goes away once an update has brought newer data.
class DataAgeNote : public QLabel
{
    Q_OBJECT
public:
    // A note when the bootstrap in use is outdated at now; none otherwise.
    static DataAgeNote *createIfOutdated(const QDateTime &now, QWidget *parent = nullptr);

private:
    DataAgeNote(const QDateTime &published, QWidget *parent);
    void startUpdate();
};
