#include "progress/ScriptedSingleSelect.h"

#include "framework/CInvalidArgException.h"

int ScriptedSingleSelect::Choose(CString& chosen, const CStringArray& items, const char* title)
{
    Request request{{}, title != nullptr ? title : ""};
    for (int i = 0; i < items.GetSize(); ++i) request.items.emplace_back(items[i].GetString());
    m_requests.push_back(request);
    if (m_answers.empty()) AfxThrowInvalidArgException();
    const int answer = m_answers.front();
    m_answers.pop_front();
    if (answer < 0) return 0;
    if (answer >= items.GetSize()) AfxThrowInvalidArgException();
    chosen = items[answer];
    return 1;
}
