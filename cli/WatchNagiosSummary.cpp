// SPDX-License-Identifier: GPL-3.0-or-later
#include "WatchNagiosSummary.h"

#include <QJsonArray>

#include "engine/LookupResult.h"
#include "watch/SnapshotDiff.h"

namespace {

// Judges each watched name once, in the constructor, and keeps the verdicts in list order together
// with the worst state among them. factsOf() turns a stored snapshot, and the expiry the user
// entered, into the facts a verdict is made from. text() then formats the kept verdicts and asks
// nothing again, so it agrees with state().
ExpiryVerdict::Facts factsOf(const WatchSnapshot &snapshot, const QString &enteredExpiry)
{
    ExpiryVerdict::Facts facts;
    // A status word that is not recognised is judged as a failed lookup.
    facts.status = LookupResult::statusOfWord(snapshot.status).value_or(LookupStatus::Failed);
    facts.expires = SnapshotDiff::value(snapshot, QStringLiteral("expires"));
    // The entered date steps in when the snapshot has no readable one, and the flag lets the
    // verdict tell the two apart.
    if (!SnapshotDiff::expiry(snapshot).isValid() && !enteredExpiry.isEmpty()) {
        facts.expires = enteredExpiry;
        facts.expiresEnteredByHand = true;
    }
    facts.expiresWithheld =
        snapshot.facts.value(QStringLiteral("redacted")).toArray().contains(QStringLiteral("expires"));
    facts.registrar = SnapshotDiff::value(snapshot, QStringLiteral("registrar"));
    for (const QJsonValue &server : snapshot.facts.value(QStringLiteral("nameservers")).toArray())
        facts.nameServers << server.toString();
    return facts;
}

} // namespace

WatchNagiosSummary::WatchNagiosSummary(const QList<WatchRecords::Entry> &entries, const QSet<QString> &notChecked,
                                       const ExpiryVerdict::Thresholds &thresholds, QDate today)
{
    for (const WatchRecords::Entry &entry : entries) {
        // This test comes first: a name that could not be asked may still have a valid older
        // snapshot, which would otherwise be judged as if it were fresh.
        if (notChecked.contains(entry.name))
            m_verdicts << ExpiryVerdict::unknown(entry.name, tr("not checked: no answer came"));
        else if (!entry.latest.isValid())
            m_verdicts << ExpiryVerdict::unknown(entry.name, tr("not checked yet"));
        else
            m_verdicts << ExpiryVerdict::of(entry.name, factsOf(entry.latest, entry.enteredExpiry), thresholds, today);
    }
    // An empty list keeps the Unknown that m_state starts with.
    if (m_verdicts.isEmpty())
        return;
    // Ok has the lowest severity, so any other verdict replaces it. Ok, Unknown and Warning rank
    // 0, 1 and 2, which makes the whole Warning.
    m_state = ExpiryVerdict::Ok;
    for (const ExpiryVerdict &verdict : m_verdicts) {
        if (severity(verdict.state()) > severity(m_state))
            m_state = verdict.state();
    }
}

// Monitoring plugins number UNKNOWN 3, above CRITICAL 2, so comparing the states' own numbers
// would let an unanswered name hide an expiring one.
int WatchNagiosSummary::severity(ExpiryVerdict::State state)
{
    switch (state) {
    case ExpiryVerdict::Ok: return 0;
    case ExpiryVerdict::Unknown: return 1;
    case ExpiryVerdict::Warning: return 2;
    case ExpiryVerdict::Critical: return 3;
    }
    return 1;
}

QString WatchNagiosSummary::text() const
{
    if (m_verdicts.isEmpty())
        return QStringLiteral("DOMAINS UNKNOWN - %1\n").arg(tr("the watch list is empty"));
    // Indexed by the state itself, so the states must stay within 0 to 3.
    int counts[4] = {0, 0, 0, 0};
    QStringList worst;
    QStringList perf;
    for (const ExpiryVerdict &verdict : m_verdicts) {
        ++counts[verdict.state()];
        if (verdict.state() == m_state && m_state != ExpiryVerdict::Ok)
            worst << verdict.summary();
        // A verdict without a number of days has nothing to plot and is left out of the
        // performance data.
        if (verdict.days())
            perf << verdict.perfData(verdict.name());
    }
    QString line = QStringLiteral("DOMAINS %1 - ").arg(ExpiryVerdict::stateWord(m_state))
        + tr("%1 names: %2 critical, %3 warning, %4 unknown, %5 OK")
              .arg(m_verdicts.size())
              .arg(counts[ExpiryVerdict::Critical])
              .arg(counts[ExpiryVerdict::Warning])
              .arg(counts[ExpiryVerdict::Unknown])
              .arg(counts[ExpiryVerdict::Ok]);
    // The first few of the worst; the lines below name them all.
    if (!worst.isEmpty())
        line += QStringLiteral("; ") + worst.mid(0, 3).join(QStringLiteral("; "))
            //: After the first three names of the monitoring summary; %1 how many more. Keep the leading "; ".
            + (worst.size() > 3 ? tr("; and %1 more").arg(worst.size() - 3) : QString());
    // In plugin output the bar separates the text from the performance data, so this must follow
    // all the summary's words and come before the line break.
    if (!perf.isEmpty())
        line += QStringLiteral(" | ") + perf.join(QLatin1Char(' '));
    QString text = line + QLatin1Char('\n');
    for (const ExpiryVerdict &verdict : m_verdicts)
        text += QStringLiteral("%1 - %2\n").arg(ExpiryVerdict::stateWord(verdict.state()), verdict.summary());
    return text;
}
