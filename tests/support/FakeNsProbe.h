// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QStringList>

#include <mutex>

#include "namesearch/NsProbe.h"

// A resolver that knows the names it is told; any other name is absent.
class FakeNsProbe : public NsProbe
{
public:
    void set(const QString &name, Answer answer)
    {
        std::lock_guard lock(m_lock);
        m_answers.insert(name, answer);
    }
    Answer probe(const QString &name) override
    {
        std::lock_guard lock(m_lock);
        m_asked << name;
        return m_answers.value(name, Answer::Absent);
    }
    QStringList asked() const
    {
        std::lock_guard lock(m_lock);
        return m_asked;
    }

private:
    mutable std::mutex m_lock;
    QHash<QString, Answer> m_answers;
    QStringList m_asked;
};
