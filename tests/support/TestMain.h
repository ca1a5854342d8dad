// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>

namespace KestovaTest {
// Points settings and files at test-mode locations private to this test
// executable and starts it with an empty settings store.
void prepareEnvironment(const char *testName);
}

#define KESTOVA_TEST_MAIN_WITH(AppClass, TestObject)                                               \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QStandardPaths::setTestModeEnabled(true);                                                  \
        AppClass app(argc, argv);                                                                  \
        KestovaTest::prepareEnvironment(KESTOVA_TEST_NAME);                                        \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

// Core tests run on QCoreApplication; tests of views include <QApplication>
// and use KESTOVA_GUI_TEST_MAIN.
#define KESTOVA_TEST_MAIN(TestObject) KESTOVA_TEST_MAIN_WITH(QCoreApplication, TestObject)
#define KESTOVA_GUI_TEST_MAIN(TestObject) KESTOVA_TEST_MAIN_WITH(QApplication, TestObject)
#define KESTOVA_GUIAPP_TEST_MAIN(TestObject) KESTOVA_TEST_MAIN_WITH(QGuiApplication, TestObject)
