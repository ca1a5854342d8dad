#include "engine/ResponseFilters.h"

#include <QGuiApplication>
#include <QUrl>

#include "common/HtmlEntities.h"
#include "common/WindowedSearch.h"
#include "config/ListPattern.h"
#include "engine/InertTextDocument.h"
#include "engine/Ipv6Query.h"
#include "engine/MarkupBudget.h"

namespace {

// Rich-text documents need the GUI application's font machinery; a program
// without one (the command-line front end) gets the textual forms instead.
bool canRenderHtml()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

QString ResponseFilters::stripUrl(const QString &text)
{
    // The colons of an IPv6 literal would read as a scheme or a port.
    if (const std::optional<QString> v6 = Ipv6Query::literalIn(text))
        return *v6;
    const QUrl url(text, QUrl::TolerantMode);
    QString scheme = url.scheme();
    QString path = url.path();
    QString host = url.host();

    // "name:43" parses as scheme "name" with path "43".
    bool isNumber = false;
    path.toUInt(&isNumber, 10);
    if (!scheme.isEmpty() && isNumber) {
        host = scheme;
        scheme.clear();
    }
    const qsizetype colon = path.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        host = path.left(colon);
        path.clear();
    }
    QString result = host.isEmpty() ? path : host;
    const qsizetype at = result.indexOf(QLatin1Char('@'));
    if (at >= 0)
        result.remove(0, at + 1);
    return result;
}

QString ResponseFilters::rightDomainTruncate(const QString &domain, int count)
{
    QString result = domain;
    for (int i = 0; i < count; ++i) {
        const qsizetype dot = result.lastIndexOf(QLatin1Char('.'));
        if (dot < 0)
            break;
        result.truncate(dot);
    }
    return result;
}

void ResponseFilters::preStrip(QStringList &lines, const QRegularExpression &pattern)
{
    const QString page = lines.join(QLatin1Char('\n'));
    const WindowedSearch::Result found =
        WindowedSearch(page, QDeadlineTimer(ListPattern::searchBudgetMs)).next(pattern, 0);
    if (found.outcome != WindowedSearch::Outcome::Match)
        return;
    QString html = found.match.captured(0);
    // Markup too deep to render is kept as it came.
    if (canRenderHtml() && MarkupBudget::fitsRendering(html)) {
        InertTextDocument document;
        document.setHtml(html);
        html = document.toHtml();
    }
    lines = html.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
}

void ResponseFilters::stripHTML(QStringList &lines, bool simple)
{
    QString text = lines.join(QLatin1Char('\n'));
    static const QRegularExpression tag(QStringLiteral("<\\/?[^>]*>"));
    if (simple) {
        text.remove(tag);
    } else if (!canRenderHtml() || !MarkupBudget::fitsRendering(text)) {
        // Without a document (no GUI, or markup too deep to render) the tags
        // go textually, and the references decode as a document would.
        text = HtmlEntities::decode(text.remove(tag));
    } else {
        InertTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    lines = text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
}
