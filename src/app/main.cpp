#include <QApplication>
#include <QSettings>

#include "app/orvalis.h"
#include "common/AppSettings.h"
#include "config/WhoIsConfigUpdateThread.h"

int main(int argc, char **argv)
{
    // Menus show text only; the pictures belong to the toolbar.
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus);
    QApplication app(argc, argv);

    QCoreApplication::setOrganizationName(QStringLiteral("BRONSK"));
    QCoreApplication::setOrganizationDomain(AppSettings::vendorDomain());
    QCoreApplication::setApplicationName(QStringLiteral("KestovaPro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kestovapro"));

    QSettings settings;
    settings.sync();

    settings.sync();
    auto *window = new orvalis(0, nullptr, {});
    window->show();

    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);

    // One server-list check per program start, in the background; this handle
    // keeps the shared updater alive until the event loop has ended.
    WhoIsConfigUpdateThread updater;
    updater.startUpdate();

    return app.exec();
}
