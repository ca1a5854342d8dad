// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/SynopsisComposer.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "common/HtmlEntities.h"
#include "synopsis/SynopsisStore.h"

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("SynopsisWidget", text);
}

} // namespace

QString SynopsisComposer::noDataText()
{
    return tr("There is no synopsis data.");
}

SynopsisSectionList SynopsisComposer::sections(const SynopsisStore &store, int index)
{
    SynopsisSectionList list;
    const SynopsisByEmail *record = store.record(index);
    if (!record)
        return list;
    const int sel = record->selectedAddress;
    if (store.emailResult)
        list.append({tr("E-MAIL"), QStringLiteral("eml"), store.emailRows.value(index)});
    if (record->hasDns)
        list.append({tr("DNS"), QStringLiteral("dns"), record->dnsParts.value(sel)});
    // A section with nothing to say is left out: no address, no routing.
    const QString routing = record->routingParts.value(sel);
    if (!routing.isEmpty())
        list.append({tr("ROUTING"), QStringLiteral("rou"), routing});
    const QString location = record->locationParts.value(sel);
    if (!location.isEmpty())
        list.append({tr("LOCATION"), QStringLiteral("reg"), location});
    const QString intercept = record->interceptParts.value(sel);
    if (!intercept.isEmpty())
        list.append({tr("INTERCEPT"), QStringLiteral("int"), intercept});
    return list;
}

QString SynopsisComposer::exportHtml(const SynopsisSectionList &sections)
{
    QString html;
    for (const SynopsisSection &section : sections) {
        html += QStringLiteral("<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\" width=\"100%\">"
                               "<tr><td width=\"100%\"><b>");
        html += section.title;
        html += QStringLiteral("</b></td></tr><tr><td>");
        html += section.content;
        html += QStringLiteral("</td></tr></table><br>");
    }
    return html;
}

QString SynopsisComposer::plainText(const SynopsisSectionList &sections)
{
    QString text;
    for (const SynopsisSection &section : sections) {
        text += section.title + QLatin1Char('\n');
        text += htmlToText(section.content) + QLatin1Char('\n');
    }
    return text;
}

QString SynopsisComposer::htmlToText(const QString &html)
{
    static const QRegularExpression lineBreak(
        QStringLiteral("<br\\s*/?>|</tr>|<table\\b[^>]*>|</table>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cellEnd(QStringLiteral("</td>"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));

    QString text = html;
    text.replace(lineBreak, QStringLiteral("\n"));
    text.replace(cellEnd, QStringLiteral("\t"));
    text.remove(tag);
    text = HtmlEntities::decode(text);

    // Values keep the blanks the routing service sent; text needs none of them.
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QStringList cells;
        for (const QString &cell : line.split(QLatin1Char('\t'))) {
            const QString value = cell.simplified();
            if (!value.isEmpty())
                cells.append(value);
        }
        if (!cells.isEmpty())
            lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n'));
}
