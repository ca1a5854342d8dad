#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

#include "synopsis/KsvMailServer.h"
#include "synopsis/KsvSynopsisSection.h"
#include "synopsis/KsvSynopsisStore.h"

class KsvDnsLookup;
class KsvHostResolver;
class KsvSynopsisThread;

// Builds the synopsis of one query without any widget, for the command-line
// front end: the same request preparation, worker and section composition as
// the view, waited for in a local event loop.
class KsvSynopsisBatch : public QObject
{
    Q_OBJECT

public:
    explicit KsvSynopsisBatch(QObject *parent = nullptr);
    ~KsvSynopsisBatch() override;

    // Takes ownership; replaces the DNS lookups of e-mail domains.
    void setDnsLookup(KsvDnsLookup *lookup);
    void setResolver(std::shared_ptr<KsvHostResolver> resolver);
    void setTimeoutOverride(int milliseconds);

    // Generates the synopsis of query; false when there was nothing to analyse
    // (see errorText()).
    bool run(const QString &query);

    QString errorText() const { return error; }
    KsvSynopsisSectionList sections() const;
    // The sections as text, or "There is no synopsis data.".
    QString plainText() const;

protected:
    bool event(QEvent *e) override;

private:
    // Without a dialog to cancel, the time-out bounds the lookup; a lookup
    // that times out counts as one that found nothing, so this never gives up.
    bool waitForDns(const QString &domain, bool mx, KsvMailServerList &servers,
                    QList<QHostAddress> &addresses);

    KsvSynopsisStore store;
    KsvSynopsisThread *worker;
    KsvDnsLookup *dns;
    QString error;
    bool finished = false;
    bool done = false;
};
