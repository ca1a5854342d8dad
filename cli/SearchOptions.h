// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>

struct CliOptions;

// The options of a name search (--search and those that go with it), kept
// apart from the rest of the command line.
class SearchOptions
{
    Q_DECLARE_TR_FUNCTIONS(SearchOptions)
public:
    static QList<QCommandLineOption> options();
    static bool isSearch(const QCommandLineParser &parser);
    // An option of a search is set without --search.
    static bool anyOtherSet(const QCommandLineParser &parser);
    // Reads a search into options; what is wrong, else empty.
    static QString apply(const QCommandLineParser &parser, CliOptions *options);
};
