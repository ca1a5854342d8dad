// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/ProgramStart.h"
#include "common/AppSettings.h"
#include "common/Translations.h"

int main(int argc, char **argv)
{
    // Menus show text only; the pictures belong to the toolbar.
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus);
    QApplication app(argc, argv);

    QCoreApplication::setOrganizationName(QStringLiteral("BRONSK"));
    QCoreApplication::setOrganizationDomain(AppSettings::vendorDomain());
    QCoreApplication::setApplicationName(QStringLiteral("KestovaPro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.kestova.KestovaPro"));
    // After the names above: the preferences may name the language.
    Translations::install(Translations::forWindow());

    // The first window and one server-list check per program start.
    ProgramStart start;

    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);

    return app.exec();
}
