// SPDX-License-Identifier: GPL-3.0-or-later
// Query windows come and go, and ask the network, while a batch runs on its
// own thread: each window's worker, the batch runner and the synopsis share
// the settings, the store, the signal hub and the server list. Run under
// ThreadSanitizer with the other "threaded" tests.

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <memory>

#include "FakeWhoisServer.h"
#include "FormSynopsisFakes.h"
#include "LoopbackPorts.h"
#include "ServerListBuilder.h"
#include "TestMain.h"
#include "common/AppSettings.h"
#include "batchwindow/BatchTableModel.h"
#include "batchwindow/BatchWindow.h"
#include "query/LookupForm.h"

class TestWindowsDuringBatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowsOpenAskAndCloseWhileABatchRuns()
    {
        FakeWhoisServer registry(loopback(2));
        FakeWhoisReply free = FakeWhoisReply::answer("No match for this.\r\n");
        free.delayMs = 40;
        registry.setDefaultReply(free);
        registry.setReply("a.b0", FakeWhoisReply::answer("Domain Name: A.B0\r\nRegistrar: Example\r\n"));
        QTemporaryDir dir;
        ServerListBuilder list;
        list.exact(registry.host(), registry.port()).domains({QStringLiteral("\\.b0$")});
        list.notFound({QStringLiteral("^No match for")});
        const QString listFile = dir.filePath(QStringLiteral("list.xml"));
        QVERIFY(list.writeTo(listFile));

        // Quick enough to end soon, slow enough to outlast the windows.
        AppSettings::setValue(AppSettings::BatchJobs, 2);
        AppSettings::setValue(AppSettings::BatchInterval, 50);
        BatchWindow batch;
        QSignalSpy ended(&batch, &BatchWindow::runEnded);
        batch.setServerListFile(listFile);
        QStringList names;
        for (int i = 0; i < 60; ++i)
            names << QStringLiteral("n%1.b0").arg(i);
        batch.setQueries(names.join(QLatin1Char('\n')));
        batch.start();
        QVERIFY(batch.isRunning());

        const QString target = QStringLiteral("%1:%2").arg(registry.host()).arg(registry.port());
        FormSynopsisFakes synopsis;
        for (int round = 0; round < 3; ++round) {
            auto form = std::make_unique<LookupForm>();
            synopsis.apply(*form);
            form->show();
            form->findChild<QComboBox *>("serverCombo")->setEditText(target);
            form->findChild<QComboBox *>("queryCombo")->setEditText(QStringLiteral("a.b0"));
            auto *go = form->findChild<QPushButton *>("pb_Go");
            go->click();
            QTRY_VERIFY_WITH_TIMEOUT(go->isEnabled(), 10000);
            QVERIFY(form->findChild<QTextBrowser *>("answerTextBrowser")->toPlainText().contains("A.B0"));
            // The last window closes in the middle of its request.
            if (round == 2) {
                form->findChild<QComboBox *>("queryCombo")->setEditText(QStringLiteral("n0.b0"));
                go->click();
            }
        }
        QVERIFY(batch.isRunning() || ended.count() == 1);
        QVERIFY(ended.count() == 1 || ended.wait(30000));
        for (int row = 0; row < names.size(); ++row)
            QVERIFY2(!batch.model()->index(row, BatchTableModel::Status).data().toString().isEmpty(), qPrintable(QString::number(row)));
    }
};

KESTOVA_GUI_TEST_MAIN(TestWindowsDuringBatch)
#include "tst_windowsduringbatch.moc"
