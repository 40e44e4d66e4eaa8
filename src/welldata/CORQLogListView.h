#pragma once

#include "framework/CInvalidArgException.h"

// Shared core of the list views: one non-owning pointer to a database list, null while the view
// is aimed at nothing, and one embedded record view that GetData re-aims and hands out, so every
// record fetched through one list view is the same object showing the last record fetched.
template <class LIST, class RECORDVIEW>
class CORQLogListView {
public:
    bool IsAimed() const { return m_pList != nullptr; }

protected:
    CORQLogListView() = default;
    ~CORQLogListView() = default;
    CORQLogListView(const CORQLogListView&) = default;
    CORQLogListView& operator=(const CORQLogListView&) = default;

    void Aim(LIST* list) { m_pList = list; }
    LIST* List() const { return m_pList; }

    int Count() const { return m_pList != nullptr ? m_pList->GetDataCount() : 0; }

    // An index outside the list raises CInvalidArgException (the list checks it); so does an
    // unaimed view, which has no record to show at any index.
    RECORDVIEW* RecordAt(int index)
    {
        if (m_pList == nullptr) AfxThrowInvalidArgException();
        return Show(m_pList->GetData(index));
    }

    template <class RECORD>
    RECORDVIEW* Show(RECORD* record)
    {
        m_record.Aim(record);
        return &m_record;
    }

    // The list's first and last record matching the keys (a depth interval, a name, a catalogue
    // index); 0 with both indices -1 when there is none or the view is unaimed.
    template <class... KEYS>
    int FindRange(int& start, int& stop, KEYS... keys) const
    {
        start = -1;
        stop = -1;
        return m_pList != nullptr ? m_pList->GetStartAndStopIndex(keys..., start, stop) : 0;
    }

private:
    LIST* m_pList = nullptr;
    RECORDVIEW m_record;
};
