#pragma once

#include <vector>

#include "framework/CString.h"
#include "progress/CProcessDialog.h"

// Keeps every call made to the progress window, in order, for tests to compare.
class RecordingProcessDialog : public CProcessDialog {
public:
    enum class Call { SetTitle, SetMaxValue, SetPos, Uninitialize };
    struct Event {
        Call call;
        CString title;  // SetTitle only
        int value = 0;  // SetMaxValue and SetPos only

        friend bool operator==(const Event&, const Event&) = default;
    };

    void SetTitle(const char* title) override { m_events.push_back({Call::SetTitle, title, 0}); }
    void SetMaxValue(int maxValue) override { m_events.push_back({Call::SetMaxValue, {}, maxValue}); }
    void SetPos(int pos) override { m_events.push_back({Call::SetPos, {}, pos}); }
    void Uninitialize() override { m_events.push_back({Call::Uninitialize, {}, 0}); }

    const std::vector<Event>& Events() const { return m_events; }

private:
    std::vector<Event> m_events;
};
