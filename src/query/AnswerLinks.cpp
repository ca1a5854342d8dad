// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/AnswerLinks.h"

namespace {

const QLatin1String http("http://");
const QLatin1String www("www.");
const QLatin1String mailto("mailto:");

bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.' || u == '_'
        || u == '-';
}

// The regular expressions' "\s": ASCII white space only.
bool isSpaceChar(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || (u >= 0x09 && u <= 0x0D);
}

// The end of the run of name characters that starts at `from`, at `to` at most.
qsizetype nameRunEnd(const QString &text, qsizetype from, qsizetype to = -1)
{
    if (to < 0)
        to = text.size();
    while (from < to && isNameChar(text.at(from)))
        ++from;
    return from;
}

void appendLink(QString &out, QLatin1String scheme, QStringView target, QStringView shown)
{
    // Nothing is escaped here. That holds because the callers pass runs of name characters, joined
    // by a scheme or "@", which cannot close the attribute or open a tag.
    out += QLatin1String("<a href=\"");
    out += scheme;
    out += target;
    out += QLatin1String("\">");
    out += shown;
    out += QLatin1String("</a>");
}

} // namespace

QString AnswerLinks::added(const QString &html)
{
    return mailLinks(wwwLinks(webLinks(html)));
}

QString AnswerLinks::webLinks(const QString &html)
{
    QString out;
    qsizetype copied = 0;
    for (qsizetype at = html.indexOf(http); at >= 0; at = html.indexOf(http, at)) {
        const qsizetype end = nameRunEnd(html, at + http.size());
        if (end == at + http.size()) {
            ++at;
            continue;
        }
        out += QStringView(html).mid(copied, at - copied);
        const QStringView link = QStringView(html).mid(at, end - at);
        appendLink(out, QLatin1String(""), link, link);
        copied = at = end;
    }
    // A link ends past position 0, so 0 here means none was made and the input goes back
    // unchanged.
    if (copied == 0)
        return html;
    out += QStringView(html).mid(copied);
    return out;
}

QString AnswerLinks::wwwLinks(const QString &html)
{
    QString out;
    qsizetype copied = 0;
    for (qsizetype at = html.indexOf(www); at >= 0; at = html.indexOf(www, at)) {
        // The first test below also turns down a match at 0, before html.at(at - 1) could read in
        // front of the text.
        const qsizetype end = nameRunEnd(html, at + www.size());
        // The white space in front belongs to the match, and is dropped with it.
        if (at - 1 < copied || !isSpaceChar(html.at(at - 1)) || end == at + www.size()) {
            ++at;
            continue;
        }
        out += QStringView(html).mid(copied, at - 1 - copied);
        const QStringView link = QStringView(html).mid(at, end - at);
        appendLink(out, http, link, link);
        copied = at = end;
    }
    if (copied == 0)
        return html;
    out += QStringView(html).mid(copied);
    return out;
}

QString AnswerLinks::mailLinks(const QString &html)
{
    if (!html.contains(QLatin1Char('@')))
        return html;
    QString out;
    qsizetype copied = 0;
    const qsizetype n = html.size();
    for (qsizetype at = 0; at < n;) {
        // A match starts where a run of name characters starts, or at "mailto:".
        const bool withScheme = html.at(at) == QLatin1Char('m') && QStringView(html).mid(at).startsWith(mailto);
        // A name run is tried once, from its start: a later start would reach the same "@" or the
        // same dead end, so the scan stays linear. A "mailto:" counts inside a run too:
        // "xmailto:a@b" fails at "x" but links "mailto:a@b" from the "m".
        const bool runStart = isNameChar(html.at(at)) && (at == 0 || !isNameChar(html.at(at - 1)));
        if (!withScheme && !runStart) {
            ++at;
            continue;
        }
        const qsizetype local = at + (withScheme ? mailto.size() : 0);
        const qsizetype localEnd = nameRunEnd(html, local);
        if (localEnd > local && localEnd < n && html.at(localEnd) == QLatin1Char('@')) {
            const qsizetype end = nameRunEnd(html, localEnd + 1);
            if (end > localEnd + 1) {
                out += QStringView(html).mid(copied, at - copied);
                appendLink(out, mailto, QStringView(html).mid(local, end - local),
                           QStringView(html).mid(at, end - at));
                copied = at = end;
                continue;
            }
        }
        // Inside the run no match can start, except at a "mailto:".
        ++at;
    }
    if (copied == 0)
        return html;
    out += QStringView(html).mid(copied);
    return out;
}

// The HTML writes spaces as entities and every line break as "<br>" and a
// line feed, so a "www." link starts only a line after a single line break.
// Added links end name runs there, as their tags do in the HTML.
std::vector<AnswerLinks::Link> AnswerLinks::inPlainText(const QString &plain)
{
    std::vector<Link> web;
    for (qsizetype at = plain.indexOf(http); at >= 0; at = plain.indexOf(http, at)) {
        const qsizetype end = nameRunEnd(plain, at + http.size());
        if (end == at + http.size()) {
            ++at;
            continue;
        }
        web.push_back({at, end - at, plain.mid(at, end - at)});
        at = end;
    }

    std::vector<Link> webAndWww;
    std::size_t nextWeb = 0;
    for (qsizetype at = plain.indexOf(www); at >= 0; at = plain.indexOf(www, at + 1)) {
        const bool afterOneBreak = at >= 1 && plain.at(at - 1) == QLatin1Char('\n')
            && (at < 2 || plain.at(at - 2) != QLatin1Char('\n'));
        if (!afterOneBreak)
            continue;
        // Web links in front of this one go over first, keeping the list sorted by start, which
        // the gaps below rely on.
        while (nextWeb < web.size() && web.at(nextWeb).start < at)
            webAndWww.push_back(web.at(nextWeb++));
        const qsizetype limit = nextWeb < web.size() ? web.at(nextWeb).start : plain.size();
        const qsizetype end = nameRunEnd(plain, at + www.size(), limit);
        if (end > at + www.size())
            webAndWww.push_back({at, end - at, http + plain.mid(at, end - at)});
    }
    webAndWww.insert(webAndWww.end(), web.begin() + qsizetype(nextWeb), web.end());

    std::vector<Link> links;
    // The end of the last link taken over. Mail links are sought from here to the next link's
    // start, so the result stays in order and no two links overlap.
    qsizetype gap = 0;
    for (Link &link : webAndWww) {
        addMailLinks(plain, gap, link.start, links);
        gap = link.start + link.length;
        links.push_back(std::move(link));
    }
    addMailLinks(plain, gap, plain.size(), links);
    return links;
}

// As mailLinks(), within the text between two other links.
void AnswerLinks::addMailLinks(const QString &plain, qsizetype from, qsizetype to, std::vector<Link> &links)
{
    if (QStringView(plain).mid(from, to - from).indexOf(QLatin1Char('@')) < 0)
        return;
    for (qsizetype at = from; at < to;) {
        // startsWith() looks past `to`, so the length test keeps a "mailto:" from reaching beyond
        // the gap.
        const bool withScheme = plain.at(at) == QLatin1Char('m') && at + mailto.size() <= to
            && QStringView(plain).mid(at).startsWith(mailto);
        const bool runStart = isNameChar(plain.at(at)) && (at == from || !isNameChar(plain.at(at - 1)));
        if (!withScheme && !runStart) {
            ++at;
            continue;
        }
        const qsizetype local = at + (withScheme ? mailto.size() : 0);
        const qsizetype localEnd = nameRunEnd(plain, local, to);
        if (localEnd > local && localEnd < to && plain.at(localEnd) == QLatin1Char('@')) {
            const qsizetype end = nameRunEnd(plain, localEnd + 1, to);
            if (end > localEnd + 1) {
                links.push_back({at, end - at, mailto + plain.mid(local, end - local)});
                at = end;
                continue;
            }
        }
        ++at;
    }
}
