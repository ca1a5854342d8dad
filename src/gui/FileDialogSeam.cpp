// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/FileDialogSeam.h"

#include <QFileDialog>

// Routes the open and save prompts through the inherited ask(), giving it a lambda that runs the
// static QFileDialog call with the captured parent and an empty starting directory.
QString FileDialogSeam::askOpen(QWidget *parent, const QString &title, const QString &filter) const
{
    return ask([parent](const QString &t, const QString &f) { return QFileDialog::getOpenFileName(parent, t, QString(), f); },
               title, filter);
}

QString FileDialogSeam::askSave(QWidget *parent, const QString &title, const QString &filter) const
{
    return ask([parent](const QString &t, const QString &f) { return QFileDialog::getSaveFileName(parent, t, QString(), f); },
               title, filter);
}
