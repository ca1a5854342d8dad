// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RegisteredDomain.h"

#include <libpsl.h>

#include <memory>

namespace {

// Read once, shared read-only by every thread.
const psl_ctx_t *suffixList()
{
    static const std::unique_ptr<psl_ctx_t, decltype(&psl_free)> list(psl_latest(nullptr), &psl_free);
    return list ? list.get() : psl_builtin();
}

bool isSuffix(const psl_ctx_t *list, const QByteArray &suffix, int type)
{
    return psl_is_public_suffix2(list, suffix.constData(), type | PSL_TYPE_NO_STAR_RULE) != 0;
}

} // namespace

RegisteredDomain::Found RegisteredDomain::of(const QString &name)
{
    const psl_ctx_t *list = suffixList();
    QByteArray lower = name.toLower().toUtf8();
    if (lower.endsWith('.'))
        lower.chop(1);
    if (!list || lower.isEmpty() || lower.startsWith('.') || lower.contains(".."))
        return {};
    // The longest suffix the list names decides; the registered domain has one
    // label more. Wildcard and exception rules are the library's business.
    qsizetype previous = -1;
    for (qsizetype start = 0;;) {
        const QByteArray suffix = lower.mid(start);
        if (isSuffix(list, suffix, PSL_TYPE_ANY)) {
            if (previous < 0)
                return {};
            return {QString::fromLatin1(lower.mid(previous)), !isSuffix(list, suffix, PSL_TYPE_ICANN)};
        }
        const qsizetype dot = lower.indexOf('.', start);
        if (dot < 0)
            return {};
        previous = start;
        start = dot + 1;
    }
}
