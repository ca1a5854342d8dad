// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/SynopsisComposer.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "common/HtmlEntities.h"
#include "synopsis/SynopsisLink.h"
#include "synopsis/SynopsisResults.h"

namespace {

// Builds the HTML bodies of a synopsis from facts passed in as arguments, then gathers stored
// bodies into a section list and turns that list into an export page or plain text. The e-mail
// table is written in pieces: emailHeader opens it, the row methods add to it and emailTableEnd
// closes it. For one record, sections picks the bodies at its selected address, and exportHtml and
// plainText work on the resulting list. Nothing is kept between calls except the compiled patterns
// in htmlToText.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// A cell of one row of a table of choices: the row's own choice in
// italics, the others links that show theirs.
QString choiceCell(int row, int choice, SynopsisLink::Action action, const QString &shownHtml)
{
    // shownHtml goes in as it is, so callers escape it first. In row 0, choice 0 is italic text
    // and choice 1 is a link ending in idx=1.
    return row == choice ? QStringLiteral("<td><i>%1</i></td>").arg(shownHtml)
                         : QStringLiteral("<td>%1</td>").arg(SynopsisLink(action, choice).anchor(shownHtml));
}

} // namespace

// Leaves the table open after its heading row, so the row strings and then emailTableEnd must
// follow to complete the markup.
QString SynopsisComposer::emailHeader(int count, const QString &emailAddress, const QString &analysedHost,
                                      const QString &mailDomain)
{
    QString header;
    if (count > 1)
        header = tr("Multiple mail exchangers were found for the e-mail address <b>")
                 + escaped(emailAddress)
                 + tr("</b>. All the records will be listed below, but only the mail exchanger "
                          "with the highest preference (<b>")
                 + escaped(analysedHost) + tr("</b>) will be used for the analysis.");
    else
        header = tr("One mail exchanger was found for the e-mail address <b>") + escaped(emailAddress)
                 + tr("</b>.");
    header += QStringLiteral("<i>");
    header += tr("<br />Mail Exchangers (DNS MX records) for <b>%1</b>:</i>").arg(escaped(mailDomain));
    header += QStringLiteral("<table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">");
    header += tr("<tr><td><i><b>Hostname</b></i></td>");
    header += tr("<td><i><b>IP Address</b></i></td>");
    header += tr("<td><i><b>Preference<br />(lower = more specific)</b></i></td></tr>");
    return header;
}

QString SynopsisComposer::mailExchangerRow(int row, int exchanger, const QString &name, const QString &address,
                                           int preference)
{
    const QString shownAddress = address.isEmpty() ? QStringLiteral("unknown") : escaped(address);
    // Name and address both link to the same record, so a click on either cell has the same
    // effect.
    return QStringLiteral("<tr>") + choiceCell(row, exchanger, SynopsisLink::Action::ShowRecord, escaped(name))
           + choiceCell(row, exchanger, SynopsisLink::Action::ShowRecord, shownAddress)
           + QStringLiteral("<td><i>%1</i></td></tr>").arg(QString::number(preference));
}

QString SynopsisComposer::addressRow(int row, int index, const QString &address)
{
    // An address record brings no host name, so one cell fills both the Hostname and the IP
    // Address column and the row keeps the heading's three columns.
    const QString cell = choiceCell(row, index, SynopsisLink::Action::ShowRecord, escaped(address));
    return QStringLiteral("<tr>") + cell + cell + tr("<td><i>A-record only</i></td></tr>");
}

QString SynopsisComposer::emailTableEnd()
{
    return QStringLiteral("</table>");
}

QString SynopsisComposer::unresolvedName(const QString &host)
{
    return tr("The name <b>%1</b> did not resolve: DNS holds no address record for it.").arg(escaped(host));
}

// Writes a sentence on the address count for a name, then one table with the forward addresses
// (names only), the reverse name and the aliases, if any. selected only decides which forward
// address is shown without a link; the sentence names the first address whichever is selected.
QString SynopsisComposer::dnsBody(const QString &host, bool nameInput, const QStringList &addresses, int selected,
                                  const QString &reverseName, const QStringList &aliases)
{
    const QString first = escaped(addresses.value(0));
    QString body;
    if (nameInput) {
        if (addresses.size() > 1)
            body += tr("Multiple DNS address records were found for the hostname <b>%1</b>. ").arg(escaped(host))
                    + tr("All the records will be listed below, but the first record (<b>%1</b>) "
                             "will be used for the analysis.")
                          .arg(first);
        else
            body += tr("One DNS address record was found for the hostname <b>%1</b> (<b>%2</b>).")
                        .arg(escaped(host), first);
    }
    body += QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"3\">");
    if (nameInput) {
        QString forward;
        for (int k = 0; k < addresses.size(); ++k) {
            const QString text = escaped(addresses.at(k));
            // With selected 1 of three addresses, 0 and 2 become links and 1 stays plain text.
            forward += (k == selected ? text : SynopsisLink(SynopsisLink::Action::ShowAddress, k).anchor(text))
                       + QStringLiteral("<br>");
        }
        body += tr("<tr><td><b><i>Forward DNS (A-records)</i></b></td><td>")
                + QStringLiteral("<i>%1</i></td></tr>").arg(forward);
    }
    // The cell stays open here: an alias row closes it before opening its own, and without aliases
    // the closing tags at the end of the body do.
    body += tr("<tr><td><b><i>Reverse DNS (PTR-record)</i></b></td><td>")
            + QStringLiteral("<i>%1</i>").arg(escaped(reverseName));
    QString shownAliases;
    for (int a = 0; a < aliases.size(); ++a)
        shownAliases += QString::fromLatin1(a == 0 ? "<i>%1</i>" : "<br><i>%1</i>").arg(escaped(aliases.at(a)));
    if (aliases.size() == 1)
        body += tr("</td></tr><tr><td><b><i>Alternate Name</i></b></td><td>") + shownAliases;
    else if (aliases.size() > 1)
        body += tr("</td></tr><tr><td><b><i>Alternate Names</i></b></td><td>") + shownAliases;
    body += QStringLiteral("</td></tr></table>");
    return body;
}

QString SynopsisComposer::routingUnavailable(const QString &address, const QString &service, const QString &why)
{
    // One arg call replaces all three markers in a single pass, so a percent sign and digit inside
    // one of the texts is not taken for a marker.
    return tr("No routing data for <b>%1</b>: the routing service %2 could not be asked (%3).")
        .arg(escaped(address), escaped(service), escaped(why));
}

QString SynopsisComposer::noDataText()
{
    return tr("There is no synopsis data.");
}

// selectedAddress indexes the parts lists side by side. value gives an empty string past the end
// of a list, so a short list drops its section, or leaves an empty body for DNS, instead of
// failing.
SynopsisSectionList SynopsisComposer::sections(const SynopsisResults &store, int index)
{
    SynopsisSectionList list;
    const SynopsisHostRecord *record = store.record(index);
    if (!record)
        return list;
    const int sel = record->selectedAddress;
    // E-mail rows are kept per record, so this section takes index where the ones below take sel.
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
        // The content is HTML already; escaping it here would show its tags as text.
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

// Works by replacements whose order matters, then tidies line by line. A row with cells a and b
// first becomes a, tab, b, tab, newline, and ends as a, tab, b.
QString SynopsisComposer::htmlToText(const QString &html)
{
    // Table tags count as breaks too, so text before a table does not run into its first row.
    static const QRegularExpression lineBreak(
        QStringLiteral("<br\\s*/?>|</tr>|<table\\b[^>]*>|</table>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cellEnd(QStringLiteral("</td>"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));

    QString text = html;
    text.replace(lineBreak, QStringLiteral("\n"));
    text.replace(cellEnd, QStringLiteral("\t"));
    // Has to follow the two replacements above, which look for tags that this line removes.
    text.remove(tag);
    // Decoded after the tags are gone: an escaped angle bracket restored earlier could be taken
    // for a tag and removed together with the text behind it.
    text = HtmlEntities::decode(text);

    // Values keep the blanks the routing service sent; text needs none of them.
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QStringList cells;
        for (const QString &cell : line.split(QLatin1Char('\t'))) {
            const QString value = cell.simplified();
            // Dropping blanks also discards the empty piece after a row's last tab. A blank cell
            // in the middle leaves no gap, so later cells move one column left.
            if (!value.isEmpty())
                cells.append(value);
        }
        // A row end directly followed by a table end gives two breaks in a row; the blank line
        // between them is skipped.
        if (!cells.isEmpty())
            lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n'));
}
