// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The program's version, used by the version check and the User-Agent.
inline constexpr quint8 majorversion = 2;
inline constexpr quint8 minorversion = 0;
inline constexpr quint32 buildnumber = 317;
