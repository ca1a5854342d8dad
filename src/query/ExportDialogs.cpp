#include "query/ExportDialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

QString ExportDialogs::getSaveFileName(QWidget *parent, const QString &caption,
                                       const QString &suggestedPath, const QString &filter)
{
    if (saveHandler())
        return saveHandler()(parent, caption, suggestedPath, filter);
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}

bool ExportDialogs::acceptPrint(QWidget *parent, QPrinter *printer)
{
    if (printHandler())
        return printHandler()(parent, printer);
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void ExportDialogs::setSaveFileNameHandler(SaveFileNameHandler handler)
{
    saveHandler() = std::move(handler);
}

void ExportDialogs::setPrintHandler(PrintHandler handler)
{
    printHandler() = std::move(handler);
}

ExportDialogs::SaveFileNameHandler &ExportDialogs::saveHandler()
{
    static SaveFileNameHandler handler;
    return handler;
}

ExportDialogs::PrintHandler &ExportDialogs::printHandler()
{
    static PrintHandler handler;
    return handler;
}
