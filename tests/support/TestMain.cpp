// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include <QDir>
#include <QSettings>

#include "common/AppSettings.h"

namespace KestovaTest {

void prepareEnvironment(const char *testName)
{
    // Each test executable gets its own settings file and config folder so that
    // tests run in parallel never see each other's values.
    QCoreApplication::setOrganizationName(QStringLiteral("BRONSK"));
    QCoreApplication::setOrganizationDomain(AppSettings::vendorDomain());
    QCoreApplication::setApplicationName(QStringLiteral("KestovaPro-") + QLatin1String(testName));
    QSettings().clear();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
    // The history and answer store starts empty too.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    // Nothing reaches for RDAP services on the internet unless a test points
    // these settings at a loopback fake.
    AppSettings::setValue(AppSettings::RdapFallback, 0);
    AppSettings::setValue(AppSettings::RdapBootstrapUrl, QString());
    AppSettings::setValue(AppSettings::RdapRedirector, QString());
    // Lookups ask the network unless a test turns the answer cache on.
    AppSettings::setValue(AppSettings::CacheMaxAge, 0);
}

} // namespace KestovaTest
