// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>

// A dialog that tests can answer in place of a person at the screen: with an
// answer set, ask() gives it; without one, ask() shows the real dialog it is
// handed. GUI thread only.
template<typename Signature>
class DialogSeam;

template<typename Result, typename... Args>
class DialogSeam<Result(Args...)>
{
public:
    using Answer = std::function<Result(Args...)>;

    // An empty answer brings the real dialog back.
    void answerWith(Answer answer) { m_answer = std::move(answer); }

    template<typename RealDialog>
    Result ask(RealDialog &&realDialog, Args... args) const
    {
        return m_answer ? m_answer(args...) : std::forward<RealDialog>(realDialog)(args...);
    }

private:
    Answer m_answer;
};
