/*
 * Orders strata by top depth with a tolerance of 0.1. Saves each stratum as a named nested object
 * of value records, with the colour written as a four-byte colour record, and reads the fields
 * back by key.
 */
#include "strat/STDSTRATUM.h"

#include "core/SettingsFile.h"
#include "strat/ColorRecord.h"

namespace {
constexpr double kEqualTopTolerance = 0.1;
}

int STDSTRATUM::operator<(const STDSTRATUM& other) const
{
    // For example, tops 1000.00 and 1000.08 differ by 0.08, so neither is less than the other,
    // while 1000.00 is less than 1000.20. A NaN top makes the difference NaN, so the test is false
    // both ways.
    return other.m_dTopDepth - m_dTopDepth > kEqualTopTolerance ? 1 : 0;
}

void STDSTRATUM::SaveConFile(CKVMFile& file) const
{
    settings::WriteBegin(file, "STDSTRATUM");
    settings::WriteValue(file, "m_strStratumName", m_strStratumName.GetString());
    settings::WriteValue(file, "m_strCurveType", m_strCurveType.GetString());
    WriteColorValue(file, "m_Color", m_Color);
    settings::WriteValue(file, "m_dTopDepth", m_dTopDepth);
    settings::WriteValue(file, "m_dThick", m_dThick);
    settings::WriteValue(file, "m_dDistance", m_dDistance);
    settings::WriteValue(file, "m_iStratumID", m_iStratumID);
    settings::WriteEnd(file);
}

void STDSTRATUM::ReadConFile(CKVMFile& file)
{
    settings::ReadObject(file, [this](CKVMFile& f, const CString& key) {
        // Each key fills one field, and a key not listed here leaves the stratum as it was.
        if (key == "m_strStratumName")
            f.GetRecordElement(1, m_strStratumName);
        else if (key == "m_strCurveType")
            f.GetRecordElement(1, m_strCurveType);
        else if (key == "m_Color")
            ReadColorValue(f, m_Color);
        else if (key == "m_dTopDepth")
            f.GetRecordElement(1, m_dTopDepth);
        else if (key == "m_dThick")
            f.GetRecordElement(1, m_dThick);
        else if (key == "m_dDistance")
            f.GetRecordElement(1, m_dDistance);
        else if (key == "m_iStratumID")
            f.GetRecordElement(1, m_iStratumID);
        return true;
    });
}
