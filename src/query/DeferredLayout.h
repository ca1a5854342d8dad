// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSizeF>

class QTextEdit;

// Holds back the layout of a text view's document while much text goes in,
// then hands the document back to Qt, which lays it out again from the start
// in the background: what is on screen at once, the rest over later turns of
// the event loop. Laid out as it went in, a long answer would keep the window
// busy for several times as long as the text takes to go in.
class DeferredLayout
{
public:
    void setView(QTextEdit *view) { m_view = view; }

    // Text that goes into the document from now on is not laid out.
    void hold();
    // Lays out the whole document again in the background, keeping the view
    // where it was.
    void release();

private:
    QTextEdit *m_view = nullptr;
    QSizeF m_pageSize;
    bool m_held = false;
};
