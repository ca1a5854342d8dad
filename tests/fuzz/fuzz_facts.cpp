// SPDX-License-Identifier: GPL-3.0-or-later
// One answer in, all facts out: the facts readers as a lookup feeds them (an
// RDAP document to the RDAP reader, any other text to the WHOIS-text reader
// with its layout and date reading), then the facts in the forms the front
// ends give them. No control character may reach a value.
#include <cstdlib>

#include "FuzzSupport.h"
#include "common/ControlCharacters.h"
#include "engine/ResolutionEvents.h"
#include "facts/AnswerLayout.h"
#include "facts/FactCollector.h"
#include "facts/FactDate.h"
#include "facts/FactLabels.h"
#include "facts/FactsReport.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

bool holdsControl(const QJsonValue &value)
{
    if (value.isString())
        return ControlCharacters::contains(value.toString());
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray()) {
            if (holdsControl(item))
                return true;
        }
    }
    if (value.isObject()) {
        for (const QJsonValue &item : value.toObject()) {
            if (holdsControl(item))
                return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    KestovaFuzz::start(argc, argv);
    FactLabels::shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = KestovaFuzz::bytes(data, size);
    const QString text = QString::fromUtf8(bytes);
    const QString server = QStringLiteral("whois.example");
    const FactLabels &labels = FactLabels::shipped();

    FactCollector collector(labels);
    collector.setQuery(QStringLiteral("example.com"));
    collector.addExchange({server, bytes, text});
    collector.addChunk({server, text, AnswerVerdict::Answer, true});
    const AnswerFacts facts = collector.facts();
    if (holdsControl(FactsReport::json(facts)))
        std::abort();
    if (ControlCharacters::contains(FactsReport::lines(facts).remove(QLatin1Char('\n'))))
        std::abort();

    // The layout and the date reader on their own, as the readers use them.
    for (const AnswerLayout::Field &field : AnswerLayout::read(text, labels))
        FactDate::normalise(field.value, labels);
    return 0;
}
