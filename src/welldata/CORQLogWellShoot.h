#pragma once

#include "framework/CString.h"
#include "welldata/CORQLogListView.h"
#include "welldata/CORQLogRecordView.h"
#include "welldb/CWellShoot.h"

// View of one perforation record.
class ORQLOGWELLSHOOT : public CORQLogRecordView<WELLSHOOT> {
public:
    void SetWellShoot(WELLSHOOT* wellShoot) { Aim(wellShoot); }

    double GetTopDepth() const { return Read(&WELLSHOOT::GetTopDepth); }
    // Stores only depths greater than 1 m.
    void SetTopDepth(double depth) { WriteTopDepth(depth); }
    double GetThick() const { return Read(&WELLSHOOT::GetThick); }
    void SetThick(double thick) { Write(&WELLSHOOT::SetThick, thick); }
    double GetBottomDepth() const { return Read(&WELLSHOOT::GetBottomDepth); }

    // Shots per metre.
    double GetDensity() const { return Read(&WELLSHOOT::GetDensity); }
    void SetDensity(double density) { Write(&WELLSHOOT::SetDensity, density); }

    // Name of the stratum the perforation lies in at a grade.
    CString GetStratum(int grade) const { return Read(&WELLSHOOT::GetStratum, grade); }
    CString GetType() const { return Read(&WELLSHOOT::GetType); }
    void SetType(const char* type) { Write(&WELLSHOOT::SetType, type); }
};

// View of a well's perforations.
class CORQLogWellShoot : public CORQLogListView<CWellShoot, ORQLOGWELLSHOOT> {
public:
    void SetWellShoot(CWellShoot* wellShoot) { Aim(wellShoot); }

    int GetShootCount() const { return Count(); }
    // The embedded record view aimed at the record at index; an unaimed view or an index outside
    // the list raises CInvalidArgException.
    ORQLOGWELLSHOOT* GetData(int index) { return RecordAt(index); }
};
