// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// A link in a synopsis page that acts on the page itself: show the record of
// another mail exchanger, or another address of the record shown. The page's
// markup and the browser that acts on a click both go through here, so the
// two agree on the form, and nothing else on a page is taken for one.
class SynopsisLink
{
public:
    enum class Action {
        ShowRecord,  // the record of mail exchanger (or address) index
        ShowAddress, // address index of the record shown
    };

    SynopsisLink() = default;
    SynopsisLink(Action action, int index) : m_action(action), m_index(index) {}

    Action action() const { return m_action; }
    int index() const { return m_index; }

    // The link's target, relative to the page.
    QString href() const;
    // An anchor around shownHtml, which must be escaped already.
    QString anchor(const QString &shownHtml) const;

    // The link a target names; none for any other target, including a
    // known action without a whole, non-negative index.
    static std::optional<SynopsisLink> parse(const QUrl &url);

    bool operator==(const SynopsisLink &other) const = default;

private:
    Action m_action = Action::ShowRecord;
    int m_index = 0;
};
