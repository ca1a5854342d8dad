#pragma once

#include <QString>

#include "common/DialogSeam.h"

class QPrinter;
class QWidget;

// The two dialogs of saving and printing, replaceable so that tests can answer
// them without a person at the screen. With no handler set the platform
// dialogs are shown.
class ExportDialogs
{
public:
    using SaveFileNameSeam = DialogSeam<QString(QWidget *parent, const QString &caption,
                                                const QString &suggestedPath, const QString &filter)>;
    using PrintSeam = DialogSeam<bool(QWidget *parent, QPrinter *printer)>;
    using SaveFileNameHandler = SaveFileNameSeam::Answer;
    using PrintHandler = PrintSeam::Answer;

    // Returns the chosen file name, or an empty string when cancelled.
    static QString getSaveFileName(QWidget *parent, const QString &caption,
                                   const QString &suggestedPath, const QString &filter);
    // Returns true when the user accepted printing with this printer.
    static bool acceptPrint(QWidget *parent, QPrinter *printer);

    static void setSaveFileNameHandler(SaveFileNameHandler handler);
    static void setPrintHandler(PrintHandler handler);

private:
    static inline SaveFileNameSeam saveSeam;
    static inline PrintSeam printSeam;
};
