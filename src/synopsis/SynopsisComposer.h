// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "synopsis/SynopsisSection.h"

class SynopsisResults;

// Writes a synopsis: the section bodies as the worker finds their facts, the
// sections a record shows, and the page for export. The worker, the view and
// the command-line front end all compose through here. Every text that came
// from outside (names, addresses, answers) is escaped here, and the only
// links written are the page's own (SynopsisLink).
class SynopsisComposer
{
    Q_DECLARE_TR_FUNCTIONS(SynopsisComposer)
public:
    // The E-MAIL section's head, before its table of mail exchangers (or
    // addresses) of which there are count.
    static QString emailHeader(int count, const QString &emailAddress, const QString &analysedHost,
                               const QString &mailDomain);
    // The table row of mail exchanger exchanger in the E-MAIL section of
    // record row: the record's own exchanger in italics, the others links to
    // their records. address: empty when the name did not resolve.
    static QString mailExchangerRow(int row, int exchanger, const QString &name, const QString &address,
                                    int preference);
    // The same for an address the domain's A-records gave in place of exchangers.
    static QString addressRow(int row, int index, const QString &address);
    static QString emailTableEnd();

    // The DNS body of a name that resolved to no address.
    static QString unresolvedName(const QString &host);
    // The DNS body of address selected of addresses, which host resolved to
    // (nameInput) or which is host itself; the other addresses are links.
    static QString dnsBody(const QString &host, bool nameInput, const QStringList &addresses, int selected,
                           const QString &reverseName, const QStringList &aliases);
    // The ROUTING body when the routing service could not be asked.
    static QString routingUnavailable(const QString &address, const QString &service, const QString &why);

    // The sections of record index (at its selected address), in page order;
    // empty when there is no such record.
    static SynopsisSectionList sections(const SynopsisResults &store, int index);
    // The sections as plain bordered boxes, one after the other.
    static QString exportHtml(const SynopsisSectionList &sections);
    // The sections as text: each title on a line of its own, then its content.
    static QString plainText(const SynopsisSectionList &sections);
    // Text of one of our section bodies: rows become lines, cells are
    // separated by tabs, tags go and entities are decoded.
    static QString htmlToText(const QString &html);
    static QString noDataText();
};
