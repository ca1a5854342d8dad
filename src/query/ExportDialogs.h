// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "common/DialogSeam.h"

class QPrinter;
class QWidget;

// The dialogs of saving and printing, replaceable so that tests can answer
// them without a person at the screen. With no handler set the platform
// dialogs are shown.
class ExportDialogs
{
public:
    using SaveFileNameSeam = DialogSeam<QString(QWidget *parent, const QString &caption,
                                                const QString &suggestedPath, const QString &filter)>;
    using PrintSeam = DialogSeam<bool(QWidget *parent, QPrinter *printer)>;
    using WarningSeam = DialogSeam<void(QWidget *parent, const QString &title, const QString &text)>;
    using SaveFileNameHandler = SaveFileNameSeam::Answer;
    using PrintHandler = PrintSeam::Answer;
    using WarningHandler = WarningSeam::Answer;

    // Returns the chosen file name, or an empty string when cancelled.
    static QString getSaveFileName(QWidget *parent, const QString &caption,
                                   const QString &suggestedPath, const QString &filter);
    // Returns true when the user accepted printing with this printer.
    static bool acceptPrint(QWidget *parent, QPrinter *printer);
    // Tells the user why an export failed, in a warning box.
    static void warn(QWidget *parent, const QString &title, const QString &text);

    static void setSaveFileNameHandler(SaveFileNameHandler handler);
    static void setPrintHandler(PrintHandler handler);
    static void setWarningHandler(WarningHandler handler);

private:
    static inline SaveFileNameSeam saveSeam;
    static inline PrintSeam printSeam;
    static inline WarningSeam warningSeam;
};
