// SPDX-License-Identifier: GPL-3.0-or-later
// Under a dark palette, each text the program colours itself reads at 4.5:1
// or more against what is behind it: the synopsis section titles on their
// bitmaps, a highlighted watch-list row, a highlighted batch cell, the About
// box's link and the log's separators (against the log).

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTextBrowser>

#include <cmath>

#include "FakeWhoisServer.h"
#include "FormSynopsisFakes.h"
#include "ContrastRatio.h"
#include "TestMain.h"
#include "app/AboutDialog.h"
#include "common/Clock.h"
#include "engine/LookupResult.h"
#include "gui/SynopsisWidget.h"
#include "batchwindow/BatchTableModel.h"
#include "query/LookupForm.h"
#include "watch/WatchList.h"
#include "watchwindow/WatchWindow.h"

namespace {


// A dark desktop's palette, its link as dark desktops often have it.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// Reads a colour out of a model's role. An invalid variant turns into a default brush, whose
// colour is black, so a missing role does not show in the result; the tests ask isValid() of the
// background for that.
QColor colourOf(const QVariant &brush)
{
    return brush.value<QBrush>().color();
}

// Filled in two steps: the text's and the background's names together, then the ratio, as in
// "#ffffff on #000000: 21:1".
const QString readsBadly = QStringLiteral("%1 on %2: %3:1");

} // namespace

// Each test takes its colours from the real bitmap, model, window or log and measures them with
// contrastRatio. The palette set once for the application is what the widgets inherit, and each
// loop that could run empty has a check of its own.
class TestDarkContrast : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before the first test, so the widgets the tests create start out with the
    // dark palette.
    void initTestCase() { QApplication::setPalette(darkPalette()); }

    // Every pixel of each title bitmap, against the title's colour.
    void synopsisTitles_data()
    {
        // One row for each section's bitmap, so that a failure names the section.
        QTest::addColumn<QString>("bitmap");
        for (const char *section : {"eml", "dns", "rou", "reg", "int"})
            QTest::newRow(section) << QStringLiteral(":/SynRes/%1_t.png").arg(QLatin1String(section));
    }

    void synopsisTitles()
    {
        QFETCH(QString, bitmap);
        const QImage image(bitmap);
        // A bitmap that cannot be loaded gives a null image with no pixels; without this check the
        // loops would not run and the test would pass on its starting value.
        QVERIFY(!image.isNull());
        const QColor title = SynopsisWidget::titleColour();
        // 21:1 is the highest contrast there is, black on white, so the first pixel with less
        // takes its place.
        double least = 21;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                least = std::min(least, contrastRatio(title, image.pixelColor(x, y)));
        }
        QVERIFY2(least >= 4.5, qPrintable(QString::number(least)));
    }

    void highlightedBatchCell()
    {
        BatchTableModel model;
        // A fixed day keeps the outcome independent of the clock: the expiry of 10 January is nine
        // days away, near enough for the model to highlight the cell.
        model.setToday(QDate(2030, 1, 1));
        BatchItemResult row;
        row.item = BatchItem{0, QStringLiteral("soon.test"), QString()};
        row.result.status = LookupStatus::Answered;
        row.result.facts = QJsonObject{{QStringLiteral("status"), QStringLiteral("registered")},
                                       {QStringLiteral("expires"), QStringLiteral("2030-01-10")}};
        model.reset({row.item}, {row});
        const QModelIndex cell = model.index(0, BatchTableModel::Expires);
        const QColor background = colourOf(cell.data(Qt::BackgroundRole));
        const QColor text = colourOf(cell.data(Qt::ForegroundRole));
        // Without this a cell that has lost its highlight would be measured against the black of
        // an empty brush, where a light text reads well.
        QVERIFY(cell.data(Qt::BackgroundRole).isValid());
        QVERIFY2(contrastRatio(text, background) >= 4.5,
                 qPrintable(readsBadly.arg(text.name(), background.name()).arg(contrastRatio(text, background))));
    }

    // A name due soon and one expired, each highlighted its own way.
    void highlightedWatchRow()
    {
        // The window is given no day of its own here, so the expiries are counted from the
        // clock's: five days ahead for one name, five days past for the other.
        const QDate today = Clock::nowUtc().date();
        {
            // The list lives only in this block. The window made after it finds the names and
            // their answers in what the list has stored, not in this object.
            WatchList list;
            QString why;
            QVERIFY(list.add({QStringLiteral("soon.test"), QStringLiteral("gone.test")}, &why));
            for (const auto &[name, expires] : {std::pair{QStringLiteral("soon.test"), today.addDays(5)},
                                                std::pair{QStringLiteral("gone.test"), today.addDays(-5)}}) {
                LookupResult looked;
                looked.status = LookupStatus::Answered;
                looked.facts = QJsonObject{{QStringLiteral("status"), QStringLiteral("registered")},
                                           {QStringLiteral("expires"), expires.toString(Qt::ISODate)}};
                QVERIFY(list.keep(name, looked));
            }
        }
        WatchWindow window;
        QCOMPARE(window.proxy()->rowCount(), 2);
        // Cells without a background are skipped, so the count is what shows that the loop
        // measured something.
        int highlighted = 0;
        for (int row = 0; row < window.proxy()->rowCount(); ++row) {
            for (int column = 0; column < window.proxy()->columnCount(); ++column) {
                const QModelIndex cell = window.proxy()->index(row, column);
                if (!cell.data(Qt::BackgroundRole).isValid())
                    continue;
                ++highlighted;
                const QColor background = colourOf(cell.data(Qt::BackgroundRole));
                const QVariant foreground = cell.data(Qt::ForegroundRole);
                // Without a colour of its own, the text is the palette's.
                const QColor text = foreground.isValid() ? colourOf(foreground) : window.palette().color(QPalette::Text);
                QVERIFY2(contrastRatio(text, background) >= 4.5,
                         qPrintable(readsBadly.arg(text.name(), background.name()).arg(contrastRatio(text, background))));
            }
        }
        // Two names are due for a highlight, so at least two cells must have one.
        QVERIFY(highlighted >= 2);
    }

    void aboutBoxLink()
    {
        AboutDialog about;
        auto *link = about.findChild<QPushButton *>(QStringLiteral("pushButton"));
        QVERIFY(link);
        // The link is a push button, so its colour is the ButtonText role; it is measured against
        // the dialog's Window colour.
        const QColor text = link->palette().color(QPalette::ButtonText);
        const QColor background = about.palette().color(QPalette::Window);
        QVERIFY2(contrastRatio(text, background) >= 4.5,
                 qPrintable(readsBadly.arg(text.name(), background.name()).arg(contrastRatio(text, background))));
    }

    void logSeparators()
    {
        FakeWhoisServer whois;
        whois.setDefaultReply(FakeWhoisReply::answer("Domain: x.test\r\n"));
        FormSynopsisFakes synopsis;
        LookupForm form;
        synopsis.apply(form);
        // A server typed as host:port sends the lookup to the fake server, whose port is known
        // only at run time.
        form.findChild<QComboBox *>(QStringLiteral("serverCombo"))
            ->setEditText(QStringLiteral("%1:%2").arg(whois.host()).arg(whois.port()));
        form.findChild<QComboBox *>(QStringLiteral("queryCombo"))->setEditText(QStringLiteral("x.test"));
        form.on_pb_Go_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(!form.isRequestRunning(), 10000);
        auto *log = form.findChild<QTextBrowser *>(QStringLiteral("logTextBrowser"));
        // The separators are found by the bgcolor attribute in the log's HTML. Both forms the
        // pattern takes, #rrggbb and the name black, are ones QColor can read.
        static const QRegularExpression rule(QStringLiteral("bgcolor=\"(#[0-9a-fA-F]{6}|black)\""));
        int rules = 0;
        for (const QRegularExpressionMatch &match : rule.globalMatch(log->toHtml())) {
            ++rules;
            const QColor colour(match.captured(1));
            const QColor background = log->palette().color(QPalette::Base);
            QVERIFY2(contrastRatio(colour, background) >= 4.5,
                     qPrintable(readsBadly.arg(colour.name(), background.name()).arg(contrastRatio(colour, background))));
        }
        // If the HTML wrote its separators in another form, the loop would find none and check
        // nothing.
        QVERIFY(rules > 0);
    }
};

KESTOVA_GUI_TEST_MAIN(TestDarkContrast)
#include "tst_darkcontrast.moc"
