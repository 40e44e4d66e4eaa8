#pragma once

#include "framework/CString.h"
#include "welldata/CORQLogListView.h"
#include "welldata/CORQLogReservoirView.h"
#include "welldb/CWellFineStratum.h"

// View of one fine-stratum record: an interpreted interval of a catalogue stratum.
class ORQLOGWELLFINESTRATUM : public CORQLogReservoirView<WELLFINESTRATUM> {
public:
    void SetWellFineStratum(WELLFINESTRATUM* wellFineStratum) { Aim(wellFineStratum); }

    CString GetName() const { return Read(&WELLFINESTRATUM::GetName); }
    // The interval's number, held as text.
    CString GetIndex() const { return Read(&WELLFINESTRATUM::GetIndex); }
    CString GetStratumGroupName() const { return Read(&WELLFINESTRATUM::GetStratumGroupName); }

    CString GetFaciesType() const { return Read(&WELLFINESTRATUM::GetFaciesType); }
    void SetFaciesType(const char* text) { Write(&WELLFINESTRATUM::SetFaciesType, text); }
    CString GetShoot() const { return Read(&WELLFINESTRATUM::GetShoot); }
    void SetShoot(const char* text) { Write(&WELLFINESTRATUM::SetShoot, text); }
};

// View of a well's fine strata at one grade.
class CORQLogWellFineStratum : public CORQLogListView<CWellFineStratum, ORQLOGWELLFINESTRATUM> {
public:
    void SetWellFineStratum(CWellFineStratum* wellFineStratum) { Aim(wellFineStratum); }

    int GetDataCount() const { return Count(); }
    // The embedded record view aimed at the record at index; an unaimed view or an index outside
    // the list raises CInvalidArgException.
    ORQLOGWELLFINESTRATUM* GetData(int index) { return RecordAt(index); }

    // First and last record of the stratum name, of the catalogue stratum with that index, or
    // inside the depth interval; 0 with both -1 when none or while unaimed.
    int GetStartAndStopIndex(const char* name, int& start, int& stop) const
    {
        return FindRange(start, stop, name);
    }
    int GetStartAndStopIndex(int index, int& start, int& stop) const { return FindRange(start, stop, index); }
    int GetStartAndStopIndex(double top, double bottom, int& start, int& stop) const
    {
        return FindRange(start, stop, top, bottom);
    }

    // Facies of the first record inside the interval; empty when there is none.
    CString GetFacies(double top, double bottom) const;
};
