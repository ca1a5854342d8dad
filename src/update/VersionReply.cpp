// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/VersionReply.h"

namespace {

// One body line as the host sent it: at most maxLineBytes bytes, line feed
// included; a longer line is cut and its rest skipped.
QString takeLine(QByteArrayView body, qsizetype &pos)
{
    if (pos >= body.size())
        return {};
    const qsizetype lf = body.indexOf('\n', pos);
    const qsizetype end = lf < 0 ? body.size() : lf + 1;
    const qsizetype len = qMin(end - pos, qsizetype(VersionReply::maxLineBytes));
    const QString line = QString::fromLatin1(body.constData() + pos, len);
    pos = end;
    return line;
}

} // namespace

std::optional<VersionReply> VersionReply::read(const QByteArray &body)
{
    const QByteArrayView kept = QByteArrayView(body).first(qMin(body.size(), bodyCap));
    qsizetype pos = 0;
    VersionReply reply;
    reply.version = takeLine(kept, pos);
    if (reply.version.isEmpty())
        return std::nullopt;
    reply.build = takeLine(kept, pos);
    return reply;
}
