// The steps of a query that takes one request after another: the accounts, or groups of accounts, still to be asked.
#pragma once

#include <deque>
#include <vector>

// A view starts the chain, asks for the current step in MakeRequest and, in MakeResult, calls ContinueQuery for as
// long as Advance finds another step.
template <class Step>
class CQueryChain
{
public:
    void Start(const std::vector<Step>& steps) { m_steps.assign(steps.begin(), steps.end()); }
    void Clear() { m_steps.clear(); }

    // Null once every step has been answered.
    const Step* GetCurrent() const { return m_steps.empty() ? nullptr : &m_steps.front(); }

    bool Advance()
    {
        if (!m_steps.empty())
            m_steps.pop_front();
        return !m_steps.empty();
    }

private:
    std::deque<Step> m_steps;
};
