// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/DeferredLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

namespace {
// Qt's document layout does nothing while the page has no size; the view
// gives its page a width of its own, and 0 only with a height of -1.
const QSizeF heldPageSize(0, 0);
} // namespace

void DeferredLayout::hold()
{
    QTextDocument *document = m_view->document();
    // A view resized meanwhile gave the page its new width, and laid it out.
    if (document->pageSize() == heldPageSize)
        return;
    m_pageSize = document->pageSize();
    m_held = true;
    document->setPageSize(heldPageSize);
}

void DeferredLayout::release()
{
    if (!m_held)
        return;
    m_held = false;
    QTextDocument *document = m_view->document();
    if (document->pageSize() != heldPageSize)
        return;
    QScrollBar *bar = m_view->verticalScrollBar();
    const int top = bar->value();
    // A new page size lays the document out lazily from its start.
    document->setPageSize(m_pageSize);
    if (top > 0) {
        // Until the background reaches it, the view would end where the
        // layout has got to; the part that was on screen is laid out now.
        document->documentLayout()->hitTest(QPointF(0, top + m_view->viewport()->height()), Qt::FuzzyHit);
        bar->setValue(top);
    }
}
