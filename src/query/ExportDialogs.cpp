// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/ExportDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

QString ExportDialogs::getSaveFileName(QWidget *parent, const QString &caption,
                                       const QString &suggestedPath, const QString &filter)
{
    return saveSeam.ask(
        [](QWidget *p, const QString &c, const QString &path, const QString &f) {
            return QFileDialog::getSaveFileName(p, c, path, f);
        },
        parent, caption, suggestedPath, filter);
}

bool ExportDialogs::acceptPrint(QWidget *parent, QPrinter *printer)
{
    return printSeam.ask(
        [](QWidget *p, QPrinter *target) {
            // Accepting writes the user's choices into the caller's printer, which is then ready
            // to print with.
            QPrintDialog dialog(target, p);
            return dialog.exec() == QDialog::Accepted;
        },
        parent, printer);
}

void ExportDialogs::warn(QWidget *parent, const QString &title, const QString &text)
{
    warningSeam.ask(
        [](QWidget *p, const QString &t, const QString &message) { QMessageBox::warning(p, t, message); },
        parent, title, text);
}

void ExportDialogs::setSaveFileNameHandler(SaveFileNameHandler handler)
{
    saveSeam.answerWith(std::move(handler));
}

void ExportDialogs::setPrintHandler(PrintHandler handler)
{
    printSeam.answerWith(std::move(handler));
}

void ExportDialogs::setWarningHandler(WarningHandler handler)
{
    warningSeam.answerWith(std::move(handler));
}
