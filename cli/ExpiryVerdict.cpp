// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExpiryVerdict.h"

#include "common/ControlCharacters.h"

namespace {

constexpr qsizetype maxValueLength = 200;
constexpr qsizetype maxListItems = 20;

QString safeList(const QStringList &values)
{
    QStringList items;
    for (const QString &value : values.mid(0, maxListItems))
        items << ExpiryVerdict::safe(value);
    return items.join(QStringLiteral(", "));
}

QString daysText(int days)
{
    //: How far off an expiry is, in the monitoring plugin's status line.
    return days == 1 ? ExpiryVerdict::tr("1 day") : ExpiryVerdict::tr("%n days", nullptr, int(days));
}

} // namespace

ExpiryVerdict ExpiryVerdict::of(const QString &name, const Facts &facts, const Thresholds &thresholds, QDate today)
{
    ExpiryVerdict verdict;
    verdict.m_name = name;
    verdict.m_thresholds = thresholds;
    switch (facts.status) {
    case LookupStatus::Answered:
        verdict.judgeExpiry(facts, thresholds, today);
        break;
    case LookupStatus::Available:
        verdict.m_state = Critical;
        //: Monitoring summary; %1 a domain name.
        verdict.m_summary = tr("%1 is not registered: the registry says it is available").arg(name);
        break;
    case LookupStatus::Reserved:
        verdict.m_state = Critical;
        verdict.m_summary = tr("%1 is not registered: the registry reserves or blocks it").arg(name);
        break;
    case LookupStatus::Throttled:
        //: Monitoring summary; %1 a domain name, %2 the server's reason.
        verdict.m_summary = tr("%1 was not checked: a server refused to answer for now (%2)")
                                .arg(name, safe(facts.error));
        break;
    case LookupStatus::Failed:
        //: Monitoring summary; %1 a domain name, %2 why the lookup failed.
        verdict.m_summary = tr("%1 was not checked: %2").arg(name, safe(facts.error));
        break;
    case LookupStatus::Refused:
        //: Monitoring summary; %1 a domain name, %2 why the query is refused.
        verdict.m_summary = tr("%1 cannot be looked up: %2").arg(name, safe(facts.error));
        break;
    case LookupStatus::Stopped:
        verdict.m_summary = tr("%1 was not checked: the lookup ran out of time").arg(name);
        break;
    case LookupStatus::Local:
        verdict.m_summary = tr("%1 is special-use, without a registration").arg(name);
        break;
    case LookupStatus::NoService:
        verdict.m_summary = tr("%1 was not checked: no server answers for its zone").arg(name);
        break;
    }
    if (lookupStatusLearned(facts.status) && facts.status != LookupStatus::Local) {
        //: Lines of the monitoring plugin's long output: the registrar, the statuses as the registry names them, the name servers.
        verdict.m_details << tr("Registrar: %1").arg(facts.registrar.isEmpty() ? tr("not known") : safe(facts.registrar))
                          << tr("Status: %1").arg(facts.statuses.isEmpty() ? tr("not given") : safeList(facts.statuses))
                          << tr("Name servers: %1")
                                 .arg(facts.nameServers.isEmpty() ? tr("none given") : safeList(facts.nameServers));
    }
    return verdict;
}

void ExpiryVerdict::judgeExpiry(const Facts &facts, const Thresholds &thresholds, QDate today)
{
    const QString registrarPart =
        //: Appended to a monitoring summary; %1 the registrar's name.
        facts.registrar.isEmpty() ? QString() : tr(", registrar %1").arg(safe(facts.registrar));
    if (inDeletion(facts.statuses)) {
        m_state = Critical;
        //: Monitoring summary; %1 a domain, %2 its EPP statuses, %3 ", registrar NAME" or nothing.
        m_summary = tr("%1 is being deleted by its registry (%2)%3").arg(m_name, safeList(facts.statuses), registrarPart);
        return;
    }
    const QDate expires = QDate::fromString(facts.expires.left(10), Qt::ISODate);
    if (!expires.isValid()) {
        m_state = Unknown;
        m_summary = facts.expiresWithheld
            ? tr("%1: the registry withholds the expiry date, and none was entered with --watch set-expiry").arg(m_name)
            : tr("%1: the answer gives no expiry date, and none was entered with --watch set-expiry").arg(m_name);
        return;
    }
    const int left = int(today.daysTo(expires));
    m_days = left;
    m_state = left <= thresholds.criticalDays ? Critical : left <= thresholds.warningDays ? Warning : Ok;
    const QString date = expires.toString(Qt::ISODate);
    const QString byHand = facts.expiresEnteredByHand ? tr(", entered by you") : QString();
    if (left < 0)
        //: Monitoring summary; %1 a domain, %2 the ISO date, %3 a span such as "3 days",
        //: %4 ", entered by you" or nothing.
        m_summary = tr("%1 expired %2 (%3 ago%4)").arg(m_name, date, daysText(-left), byHand);
    else
        //: Monitoring summary; %1 a domain, %2 the ISO date, %3 a span such as "30 days",
        //: %4 ", entered by you" or nothing.
        m_summary = tr("%1 expires %2 (%3%4)").arg(m_name, date, daysText(left), byHand);
    m_summary += registrarPart;
}

bool ExpiryVerdict::inDeletion(const QStringList &statuses)
{
    // EPP codes ("redemptionPeriod https://icann.org/epp#...") and RDAP's words
    // ("redemption period", "pending delete") alike.
    for (const QString &status : statuses) {
        QString word = status.section(QLatin1Char(' '), 0, 0).toLower();
        if (status.contains(QLatin1Char(' ')) && !status.contains(QLatin1String("://")))
            word = status.toLower().remove(QLatin1Char(' '));
        if (word.startsWith(QLatin1String("redemptionperiod")) || word.startsWith(QLatin1String("pendingdelete")))
            return true;
    }
    return false;
}

ExpiryVerdict ExpiryVerdict::unknown(const QString &name, const QString &why)
{
    ExpiryVerdict verdict;
    verdict.m_name = name;
    //: Monitoring summary; %1 a domain name, %2 why there is no verdict.
    verdict.m_summary = name.isEmpty() ? why : tr("%1: %2").arg(name, why);
    return verdict;
}

QString ExpiryVerdict::stateWord(State state)
{
    switch (state) {
    case Ok: return QStringLiteral("OK");
    case Warning: return QStringLiteral("WARNING");
    case Critical: return QStringLiteral("CRITICAL");
    case Unknown: break;
    }
    return QStringLiteral("UNKNOWN");
}

QString ExpiryVerdict::perfData(const QString &label) const
{
    if (!m_days)
        return QString();
    return QStringLiteral("%1=%2;%3;%4;0;")
        .arg(perfLabel(label))
        .arg(*m_days)
        .arg(m_thresholds.warningDays)
        .arg(m_thresholds.criticalDays);
}

QString ExpiryVerdict::pluginText() const
{
    QString text = QStringLiteral("DOMAIN %1 - %2").arg(stateWord(m_state), m_summary);
    const QString perf = perfData();
    if (!perf.isEmpty())
        text += QStringLiteral(" | ") + perf;
    text += QLatin1Char('\n');
    for (const QString &line : m_details)
        text += line + QLatin1Char('\n');
    return text;
}

QString ExpiryVerdict::safe(const QString &value)
{
    QString text = ControlCharacters::removedFromValue(value).simplified();
    text.replace(QLatin1Char('|'), QLatin1Char('/'));
    if (text.size() > maxValueLength)
        text = text.left(maxValueLength - 1) + QChar(0x2026);
    return text;
}

QString ExpiryVerdict::perfLabel(const QString &label)
{
    QString quoted = label;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}
