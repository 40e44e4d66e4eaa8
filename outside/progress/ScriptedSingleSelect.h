#pragma once

#include <deque>
#include <string>
#include <vector>

#include "progress/SingleSelect.h"

// Answers each request with the next scripted choice (an index into the offered list, or -1 for
// a cancel) and keeps what was offered, so tests can check the list and the title.
class ScriptedSingleSelect : public ISingleSelectService {
public:
    struct Request {
        std::vector<std::string> items;
        std::string title;
    };

    void Answer(int index) { m_answers.push_back(index); }

    // An unscripted request, or an index outside the list, raises CInvalidArgException.
    int Choose(CString& chosen, const CStringArray& items, const char* title) override;

    const std::vector<Request>& Requests() const { return m_requests; }

private:
    std::deque<int> m_answers;
    std::vector<Request> m_requests;
};
