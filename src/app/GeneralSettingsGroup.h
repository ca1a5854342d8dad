// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Settings of the "General" group spelt otherwise than QSettings spells them.
// QSettings reads an INI section [general] as keys outside any group, and
// [%general] as the group "general", which is not the "General" the program
// reads: a person typing the file may write either.
class GeneralSettingsGroup
{
public:
    // Moves such keys into the "General" group, unless the group already
    // holds a value for them.
    static void adoptGeneralGroup();
};
