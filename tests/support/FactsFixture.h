// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "facts/FactCollector.h"
#include "facts/FactLabels.h"
#include "facts/FactsReport.h"
#include "facts/WhoisFactReader.h"

namespace FactsFixture {

// The facts of one WHOIS answer in the command line's JSON form.
inline QJsonObject whois(const QString &text, const QString &server = QStringLiteral("whois.example"))
{
    return FactsReport::json(WhoisFactReader::read(text, server, FactLabels::shipped()));
}

// Each key of expected (JSON text) has its value in actual; keys left out
// are not checked.
inline void verifySubset(const QJsonObject &actual, const char *expected)
{
    QJsonParseError error;
    const QJsonObject wanted = QJsonDocument::fromJson(expected, &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        const QJsonValue got = actual.value(it.key());
        QVERIFY2(got == it.value(),
                 qPrintable(QStringLiteral("%1: got %2, expected %3")
                                .arg(it.key(),
                                     QString::fromUtf8(QJsonDocument(QJsonObject{{it.key(), got}})
                                                           .toJson(QJsonDocument::Compact)),
                                     QString::fromUtf8(QJsonDocument(QJsonObject{{it.key(), it.value()}})
                                                           .toJson(QJsonDocument::Compact)))));
    }
}

} // namespace FactsFixture
