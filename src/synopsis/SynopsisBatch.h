// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include "synopsis/MailServer.h"
#include "synopsis/SynopsisOwner.h"
#include "synopsis/SynopsisSection.h"

// Builds the synopsis of one query without any widget, for the command-line
// front end: the same request preparation, worker and section composition as
// the view, waited for in a local event loop.
class SynopsisBatch : public QObject, public SynopsisOwner
{
    Q_OBJECT

public:
    explicit SynopsisBatch(QObject *parent = nullptr);

    // Generates the synopsis of query; false when there was nothing to analyse
    // (see errorText()).
    bool run(const QString &query);

    QString errorText() const { return error; }
    SynopsisSectionList sections() const;
    // The sections as text, or "There is no synopsis data.".
    QString plainText() const;

protected:
    bool event(QEvent *e) override;

private:
    // Without a dialog to cancel, the time-out bounds the lookup; a lookup
    // that times out counts as one that found nothing, so this never gives up.
    bool waitForDns(const QString &domain, bool mx, MailServerList &servers,
                    QList<QHostAddress> &addresses);

    QString error;
    bool finished = false;
    bool done = false;
};
