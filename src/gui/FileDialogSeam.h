// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "common/DialogSeam.h"

class QWidget;

// The file dialog of a window, which tests can answer in place of a person:
// a title and a filter give a path, empty when none was chosen.
class FileDialogSeam : public DialogSeam<QString(const QString &title, const QString &filter)>
{
public:
    QString askOpen(QWidget *parent, const QString &title, const QString &filter) const;
    QString askSave(QWidget *parent, const QString &title, const QString &filter) const;
};
