#pragma once

#include "framework/COleDateTime.h"
#include "framework/dialog/CDialogControl.h"

// A date picker. It may hold no valid date; its value then reports -1 for year, month and day.
class CDateTimeCtrl : public CDialogControl {
public:
    void SetTime(const COleDateTime& date) { m_date = date; }
    COleDateTime GetTime() const { return m_date; }

    // What a person does: picks a date. False when the picker is disabled or its dialog is not
    // open.
    bool PickDate(const COleDateTime& date);

private:
    COleDateTime m_date = COleDateTime::GetCurrentTime();
};
