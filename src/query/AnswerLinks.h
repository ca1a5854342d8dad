// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

// Turns the web and mail addresses of an answer converted to HTML into links,
// in one linear scan per kind instead of a regular expression over the whole
// answer: the links are those of the patterns
//   "(http://[a-zA-Z0-9._-]+)"                  -> <a href="\1">\1</a>
//   "\s(www\.[a-zA-Z0-9._-]+)"                  -> <a href="http://\1">\1</a>
//   "((mailto:)?([a-zA-Z0-9._-]+@[a-zA-Z0-9._-]+))" -> <a href="mailto:\3">\1</a>
// applied in this order. Every link it makes is http or mailto.
class AnswerLinks
{
public:
    static QString added(const QString &html);

    // A link of a plain text: its place and its target.
    struct Link
    {
        qsizetype start = 0;
        qsizetype length = 0;
        QString href;
    };
    // The links that added() makes of the HTML of `plain` as the plain-text
    // conversion writes it, placed in the plain text, in order.
    static std::vector<Link> inPlainText(const QString &plain);

private:
    static QString webLinks(const QString &html);
    static QString wwwLinks(const QString &html);
    static QString mailLinks(const QString &html);
    static void addMailLinks(const QString &plain, qsizetype from, qsizetype to, std::vector<Link> &links);
};
