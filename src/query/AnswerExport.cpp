// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/AnswerExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextStream>

#include "common/AppSettings.h"
#include "query/ExportDialogs.h"
#include "gui/SynopsisWidget.h"

namespace {

// Where the last file went, as the settings keep it for every window; the
// Desktop (else the home folder) until then or once that folder is gone.
QString saveStartFolder()
{
    const QString last = AppSettings::stringValue(AppSettings::SaveFolder);
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return QDir::homePath();
}

} // namespace

// The pointers are borrowed and nothing here deletes them, so the views must outlive this object.
// flushAnswer must hold a function: save() and print() call it unchecked, and an empty
// std::function throws.
AnswerExport::AnswerExport(QWidget *dialogs, QTabWidget *tabs, QTextBrowser *answer,
                           QTextBrowser *raw, SynopsisWidget *synopsis,
                           std::function<void()> flushAnswer)
    : m_dialogs(dialogs), m_tabs(tabs), m_answer(answer), m_raw(raw), m_synopsis(synopsis),
      m_flushAnswer(std::move(flushAnswer))
{
}

void AnswerExport::save()
{
    // The text below is read out of the view's document, so pieces still waiting must be in it
    // first or they would be missing from the file.
    m_flushAnswer();
    // Read once, before the dialog, so that name, filter, format and content belong to the same
    // tab. With no current tab it is -1, which ends in the default branch without a dialog.
    const int tab = m_tabs->currentIndex();
    QString defaultName;
    QString filter;
    QString caption;
    switch (tab) {
    case 0:
        defaultName = QStringLiteral("/whoisResult.html");
        filter = tr("Web pages (*.html *.htm);;Text files (*.txt);;All Files (*)");
        caption = tr("Save WhoIs Result As");
        break;
    case 1:
        defaultName = QStringLiteral("/rawResult.txt");
        filter = tr("Text files (*.txt);;All Files (*)");
        caption = tr("Save raw WhoIs Result As");
        break;
    case 2:
        defaultName = QStringLiteral("/whoisSynopsis.html");
        filter = tr("Web pages (*.html *.htm);;All Files (*)");
        caption = tr("Save Synopsis As");
        break;
    default:
        return;
    }

    QString fileName =
        ExportDialogs::getSaveFileName(m_dialogs, caption, saveStartFolder() + defaultName, filter);
    if (fileName.isEmpty())
        return;

    const auto endsWith = [&fileName](const char *suffix) {
        return fileName.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
    };
    // The synopsis is HTML whatever its name. The answer is HTML for .html or .htm in upper or
    // lower case, and the rest is text: "result" becomes "result.txt", and raw text named "a.html"
    // becomes "a.html.txt".
    bool html = false;
    if (tab == 2) {
        html = true;
    } else if (tab == 0 && (endsWith(".html") || endsWith(".htm"))) {
        html = true;
    } else if (!endsWith(".txt")) {
        fileName += QLatin1String(".txt");
    }

    QString content;
    if (!html) {
        content = (tab == 1 ? m_raw : m_answer)->toPlainText();
    } else {
        if (tab == 0) {
            content = m_answer->document()->toHtml();
        } else {
            QTextDocument synopsis;
            m_synopsis->writeSynopsisReport(synopsis);
            content = synopsis.toHtml();
        }
        // Inside HTML the entity stands for the same character. The text branch must not do this,
        // as a text file would show "&nbsp;" literally.
        content.replace(QChar(0x00A0), QLatin1String("&nbsp;"));
    }

    // UTF-8 whatever the locale: the HTML written here declares it, and the
    // answers hold text of any script.
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::Utf8);
        stream << content;
        // Empties the stream's buffer while the file is still open, so that a failed write can
        // reach file.error().
        stream.flush();
        file.close();
    }
    // Also catches a failed open, which skips the block above. Returning here leaves the
    // remembered folder as it was.
    if (file.error() != QFileDevice::NoError) {
        ExportDialogs::warn(m_dialogs, tr("Save Failed"),
                            tr("The file %1 could not be saved:\n%2")
                                .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return;
    }
    AppSettings::setValue(AppSettings::SaveFolder, QFileInfo(fileName).absolutePath());
}

void AnswerExport::print(QPrinter *printer)
{
    if (!ExportDialogs::acceptPrint(m_dialogs, printer))
        return;
    // Flushing waits until the print is accepted, so a refused one costs nothing, yet it comes
    // before the document is read.
    m_flushAnswer();
    switch (m_tabs->currentIndex()) {
    case 0:
        m_answer->document()->print(printer);
        break;
    case 1:
        m_raw->document()->print(printer);
        break;
    case 2:
        m_synopsis->printSynopsis(printer);
        break;
    default:
        break;
    }
}
