// SPDX-License-Identifier: GPL-3.0-or-later
// The input of a batch as a user gives it, and the rows made of its items:
// every item's row is one line that reads back as the same query, and an
// invalid line is shown by its start only.
#include <cstdlib>

#include "FuzzSupport.h"
#include "batch/BatchInput.h"
#include "batch/BatchRowFormat.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    KestovaFuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<BatchItem> items = BatchInput::parse(KestovaFuzz::bytes(data, size));
    BatchInput::digest(items);
    for (const BatchItem &item : items) {
        if (item.query.size() > BatchInput::maxQueryLength * 4 + 1)
            std::abort();
        BatchItemResult result{item, LookupResult(), false, 0};
        result.result.status = item.isValid() ? LookupStatus::Answered : LookupStatus::Refused;
        result.result.error = item.error;
        for (const BatchRowFormat::Kind kind : {BatchRowFormat::Kind::Csv, BatchRowFormat::Kind::JsonLines}) {
            QByteArray row = BatchRowFormat::row(kind, result);
            if (!row.endsWith('\n') || row.count('\n') != 1)
                std::abort();
            row.chop(1);
            const std::optional<BatchRowFormat::Row> back = BatchRowFormat::read(kind, row);
            if (!back || (item.isValid() && back->query != item.query))
                std::abort();
        }
    }
    return 0;
}
