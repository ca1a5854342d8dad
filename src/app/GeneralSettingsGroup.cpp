// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GeneralSettingsGroup.h"

#include <QSettings>

#include "common/AppSettings.h"

void GeneralSettingsGroup::adoptGeneralGroup()
{
    const QLatin1String group("General/");
    QSettings settings;
    for (int k = 0; k < AppSettings::KeyCount; ++k) {
        const QString name = AppSettings::keyName(AppSettings::Key(k));
        if (!name.startsWith(group))
            continue;
        const QString loose = name.mid(group.size());
#ifdef Q_OS_WIN
        // The registry ignores case: "general" there is "General" already.
        const QStringList others{loose};
#else
        const QStringList others{loose, QStringLiteral("general/") + loose};
#endif
        for (const QString &other : others) {
            if (!settings.contains(other))
                continue;
            if (!settings.contains(name))
                settings.setValue(name, settings.value(other));
            // Left in place it would look like the value in use.
            settings.remove(other);
        }
    }
}
