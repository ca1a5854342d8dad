// SPDX-License-Identifier: GPL-3.0-or-later
// An answer turned into the HTML of the answer view.
#include "FuzzSupport.h"
#include "query/AnswerView.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    KestovaFuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto [style, text] = KestovaFuzz::split(data, size);
    AnswerView::htmlOfPlainText(QString::fromUtf8(text), QString::fromUtf8(style));
    return 0;
}
