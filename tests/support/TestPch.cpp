// SPDX-License-Identifier: GPL-3.0-or-later
// The translation unit that the tests' precompiled headers are made for.
