#include "welldb/WELLRESERVOIR.h"

#include <algorithm>

#include "framework/CInvalidArgException.h"

namespace {

int CheckedPart(int part)
{
    if (part < 0 || part >= WELLRESERVOIR::kPartCount) AfxThrowInvalidArgException();
    return part;
}

}  // namespace

double WELLRESERVOIR::PartTop(int part) const { return m_dTop[CheckedPart(part)]; }

double WELLRESERVOIR::PartThick(int part) const { return m_dThick[CheckedPart(part)]; }

double WELLRESERVOIR::PartBottom(int part) const { return WellBottomDepth(PartTop(part), PartThick(part)); }

double WELLRESERVOIR::GetExtentTopDepth() const
{
    double top = WELL_NO_VALUE;
    for (int part = 0; part < kPartCount; ++part) {
        if (IsWellValueSet(m_dTop[part])) top = std::min(top, m_dTop[part]);
    }
    return top;
}

double WELLRESERVOIR::GetExtentBottomDepth() const
{
    double bottom = WELL_NO_VALUE;
    for (int part = 0; part < kPartCount; ++part) {
        const double partBottom = PartBottom(part);
        if (partBottom == WELL_NO_VALUE) continue;
        bottom = bottom == WELL_NO_VALUE ? partBottom : std::max(bottom, partBottom);
    }
    return bottom;
}
