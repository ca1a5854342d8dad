// SPDX-License-Identifier: GPL-3.0-or-later
#include "synopsis/RoutingReport.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

#include "common/AppSettings.h"

namespace {

// Turns the lines of a routing answer into escaped values, a table of location rows and ready
// sentences. fromAnswer goes over the lines twice: readCoordinates first decides whether there is
// a usable map position, because the map link must exist before the row that carries it is
// written. The second pass tries the fields on each line in turn and fills the report, from which
// the sentence methods build translated text. Field also indexes the expression table, so the two
// must keep the same order.
enum Field { OriginAs, Prefix, OrgName, City, Region, Country, Latitude, Longitude, FieldCount };

const QRegularExpression &fieldExpression(Field field)
{
    // Built once, on the first call, and shared by later calls. Each expression is anchored at the
    // line's start, so "city:" inside another value does not match.
    static const QRegularExpression expressions[FieldCount] = {
        QRegularExpression(QStringLiteral("^origin-as:(.*)$"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^prefix:(.*)$"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^org-name:(.*)$"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^city:(.*)$"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^region:(.*)$"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^country:(.*)$"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^latitude:(.*)$"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^longitude:(.*)$"), QRegularExpression::CaseInsensitiveOption),
    };
    return expressions[field];
}

bool capture(Field field, const QString &line, QString &value)
{
    const QRegularExpressionMatch match = fieldExpression(field).match(line);
    if (!match.hasMatch())
        return false;
    // Everything after the colon is kept, spaces included: "City: Oslo" gives " Oslo". Without a
    // match value stays untouched, so callers can try one field after another with the same
    // variable.
    value = match.captured(1);
    return true;
}

// Under the context lupdate files these texts in: the class's own name.
QString tr(const char *text)
{
    return QCoreApplication::translate("RoutingReport", text);
}

bool isZero(const QString &text)
{
    // Compares text, not numbers: "0.000000" counts as zero, "0.0" does not.
    return text == QLatin1String("0.000000") || text == QLatin1String("-0.000000");
}

struct Coordinates
{
    QString latitude;
    QString longitude;
    // True only when the trimmed text parses as a number, so a missing or malformed coordinate
    // stays invalid.
    bool latitudeValid = false;
    bool longitudeValid = false;
};

// Takes the first two coordinate lines of the answer.
Coordinates readCoordinates(const QStringList &lines)
{
    Coordinates c;
    int matches = 0;
    for (const QString &line : lines) {
        QString value;
        bool ok = false;
        if (capture(Longitude, line, value)) {
            c.longitude = value.trimmed();
            c.longitude.toDouble(&ok);
            c.longitudeValid = ok;
        } else if (capture(Latitude, line, value)) {
            c.latitude = value.trimmed();
            c.latitude.toDouble(&ok);
            c.latitudeValid = ok;
        } else {
            continue;
        }
        // Two lines of the same kind also use up the count: two latitudes leave the longitude
        // invalid, and so there is no map link.
        if (++matches == 2)
            break;
    }
    // Zero for both is taken as no position. One zero alone is kept, so latitude 0.000000 with
    // longitude 9.500000 is still mapped.
    if (c.latitudeValid && c.longitudeValid && isZero(c.latitude) && isZero(c.longitude))
        c.latitudeValid = c.longitudeValid = false;
    return c;
}

QString percent(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}


} // namespace

RoutingReport RoutingReport::fromAnswer(const QStringList &lines, const QString &mapRecord,
                                              const QString &address)
{
    RoutingReport report;
    const Coordinates coords = readCoordinates(lines);
    const bool mapped = coords.latitudeValid && coords.longitudeValid;

    // The link's parameters are percent-encoded and the whole URL escaped for
    // the attribute, so answer text cannot leave the href.
    QString mapUrl;
    QString mapSuffix;
    if (mapped) {
        // All four values go into one arg() call, which fills the markers in a single pass. In
        // chained calls the "%20" of an encoded space would itself be read as a marker.
        mapUrl = AppSettings::vendorPage(QStringLiteral("/map/?rec=%1&ip=%2&lat=%3&lon=%4")
                                             .arg(percent(mapRecord), percent(address),
                                                  percent(coords.latitude), percent(coords.longitude)))
                     .toHtmlEscaped();
        mapSuffix = QString(QStringLiteral("&nbsp;")).repeated(10)
                    + QStringLiteral("<a href=\"%1\">%2</a>").arg(mapUrl, tr("Show on Map"));
    }
    // The map link follows whichever coordinate row comes first.
    auto coordinateRow = [&](const QString &rowTemplate, const QString &value) {
        const QString anchor = QStringLiteral("<a href=\"%1\">%2</a>").arg(mapUrl, value.toHtmlEscaped());
        const QString html = rowTemplate.arg(anchor, mapSuffix);
        // Emptied after its first use, so the second coordinate row gets no link.
        mapSuffix.clear();
        return html;
    };

    // Rows keep the order of the answer. For a repeated origin, prefix or organisation line the
    // last one wins.
    QString rows;
    for (const QString &line : lines) {
        QString value;
        if (capture(OriginAs, line, value))
            report.originAs = value.toHtmlEscaped();
        else if (capture(Prefix, line, value))
            report.prefix = value.toHtmlEscaped();
        else if (capture(OrgName, line, value))
            report.orgName = value.toHtmlEscaped();
        else if (capture(City, line, value))
            rows += tr("<tr><td width=\"100\">City:</td><td><b>%1</b></td></tr>").arg(value.toHtmlEscaped());
        else if (capture(Region, line, value))
            rows += tr("<tr><td width=\"100\">Region:</td><td><b>%1</b></td></tr>").arg(value.toHtmlEscaped());
        else if (capture(Country, line, value))
            rows += tr("<tr><td width=\"100\">Country:</td><td><b>%1</b></td></tr>").arg(value.toHtmlEscaped());
        else if (mapped && capture(Longitude, line, value))
            rows += coordinateRow(tr("<tr><td width=\"100\">Longitude:</td><td><b>%1</b>%2</td></tr>"), value);
        else if (mapped && capture(Latitude, line, value))
            rows += coordinateRow(tr("<tr><td width=\"100\">Latitude:</td><td><b>%1</b>%2</td></tr>"), value);
    }
    if (!rows.isEmpty())
        report.locationBody = QStringLiteral("<table border=\"0\" width=\"100%\" cellspacing=\"0\" "
                                             "cellpadding=\"0\">%1</table>")
                                  .arg(rows);
    return report;
}

QString RoutingReport::routingSentence(const QString &address) const
{
    // Only the address is escaped here; escaping prefix or originAs again would show their
    // entities as plain text.
    return tr("The IP address <b>%1</b> is part of the network prefix <b>%2</b> whose origin "
              "autonomous system is <b>%3</b>.")
        .arg(address.toHtmlEscaped(), prefix, originAs);
}

QString RoutingReport::interceptSentence() const
{
    return tr("The best point of lawful intercept is within the facilities of <b>") + orgName
           + tr("</b>.");
}
