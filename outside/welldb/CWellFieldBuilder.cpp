#include "welldb/CWellFieldBuilder.h"

#include "framework/CInvalidArgException.h"

int CWellFieldBuilder::ParentIndex(const CGradeCatalogue& catalogue, int grade, const char* parentName)
{
    if (parentName == nullptr || *parentName == '\0') return -1;
    const int parent = catalogue.Find(grade - 1, parentName);
    if (parent < 0) AfxThrowInvalidArgException();
    return parent;
}

CWellFieldBuilder& CWellFieldBuilder::Catalogue(int grade, const char* name, const char* parentName)
{
    CStratumManager& catalogue = *m_database.GetStratumManager();
    catalogue.AddStratum(grade, name, ParentIndex(catalogue, grade, parentName));
    return *this;
}

CWellFieldBuilder& CWellFieldBuilder::LayerCatalogue(int grade, const char* name, const char* parentName)
{
    CGradeCatalogue& catalogue = *m_database.GetLayerCatalogue();
    catalogue.Add(grade, name, ParentIndex(catalogue, grade, parentName));
    return *this;
}

CWellFieldBuilder& CWellFieldBuilder::Well(const char* name, double x, double y, double z)
{
    CWellPosition& positions = *m_database.GetWellPosition();
    const WELLPOSITION* known = positions.GetData(name);
    WELLPOSITION record = known != nullptr ? *known : WELLPOSITION();
    record.SetName(name);
    record.m_dX = x;
    record.m_dY = y;
    record.m_dZ = z;
    if (positions.AddData(record) < 0) AfxThrowInvalidArgException();
    m_pCurrentWell = &m_database.AddWellData(record.m_strName.c_str());
    m_strCurrentWell = record.GetName();
    return *this;
}

CWellData& CWellFieldBuilder::CurrentWell()
{
    if (m_pCurrentWell == nullptr) AfxThrowInvalidArgException();
    return *m_pCurrentWell;
}

CWellFieldBuilder& CWellFieldBuilder::Contacts(double gasBottom, double oilTop, double oilBottom,
                                               double waterTop)
{
    WELLPOSITION* record = m_database.GetWellPosition()->GetData(m_strCurrentWell);
    if (record == nullptr) AfxThrowInvalidArgException();
    record->m_dGasBottom = gasBottom;
    record->m_dOilTop = oilTop;
    record->m_dOilBottom = oilBottom;
    record->m_dWaterTop = waterTop;
    return *this;
}

CWellFieldBuilder& CWellFieldBuilder::Stratum(int grade, const char* name, double top, double thick)
{
    CWellStratum& strata = CurrentWell().CreateWellStratum(grade);
    m_database.GetStratumManager()->AddStratum(grade, name);
    strata.Synchronize();
    WELLSTRATUM* record = strata.GetDataByName(name);
    record->SetTopDepth(top);
    record->SetThick(thick);
    return *this;
}

CWellFieldBuilder& CWellFieldBuilder::FineStratum(int grade, const char* name, double top, double thick,
                                                  const std::function<void(WELLFINESTRATUM&)>& more)
{
    WELLFINESTRATUM record;
    record.SetName(name);
    record.SetSandStratumTopDepth(top);
    record.SetSandStratumThick(thick);
    if (more) more(record);
    CurrentWell().CreateWellFineStratum(grade).AddData(record);
    return *this;
}

CWellFieldBuilder& CWellFieldBuilder::SandStratum(double top, double thick,
                                                  const std::function<void(WELLSANDSTRATUM&)>& more)
{
    WELLSANDSTRATUM record;
    record.SetSandStratumTopDepth(top);
    record.SetSandStratumThick(thick);
    if (more) more(record);
    CurrentWell().CreateWellSandStratum().AddData(record);
    return *this;
}

CWellFieldBuilder& CWellFieldBuilder::InterStratum(double depth, double thick)
{
    WELLINTERSTRATUM record;
    record.SetDepth(depth);
    record.SetThick(thick);
    CurrentWell().CreateWellInterStratum().AddData(record);
    return *this;
}

CWellFieldBuilder& CWellFieldBuilder::Shoot(double top, double thick, const char* type,
                                            const std::function<void(WELLSHOOT&)>& more)
{
    WELLSHOOT record;
    record.SetTopDepth(top);
    record.SetThick(thick);
    record.SetType(type);
    if (more) more(record);
    CurrentWell().CreateWellShoot().AddData(record);
    return *this;
}

CWellFieldBuilder& CWellFieldBuilder::FaultPoint(double depth, const char* faultName)
{
    WELLFAULTPOINT record;
    record.SetDepth(depth);
    record.SetFaultName(faultName);
    CurrentWell().CreateWellFaultPoint().AddData(record);
    return *this;
}

CWellFieldBuilder& CWellFieldBuilder::Curve(const char* name, const char* unit,
                                            const std::vector<double>& depths,
                                            const std::vector<double>& values)
{
    if (depths.size() != values.size()) AfxThrowInvalidArgException();
    CWellLogColumn& column = CurrentWell().CreateWellLog().AddColumn(name);
    column.ClearData();
    column.SetUnit(unit);
    for (std::size_t i = 0; i < depths.size(); ++i) column.AddValue(depths[i], values[i]);

    CWellLogTypeManager& units = *m_database.GetWellLogTypeManager();
    if (units.GetUnitByType(column.GetType()).IsEmpty()) units.SetUnitByType(column.GetType(), unit);
    return *this;
}

CWellFieldBuilder& CWellFieldBuilder::Group(const char* groupName,
                                            std::initializer_list<const char*> wellNames)
{
    CWellGroup& group = m_database.GetWellGroupManager()->AddWellGroup(groupName);
    for (const char* wellName : wellNames) {
        if (group.AddWell(wellName) < 0) AfxThrowInvalidArgException();
    }
    return *this;
}

CWellFieldBuilder& CWellFieldBuilder::Layer(int grade, const char* name, double top, double thick)
{
    CGradeCatalogue& catalogue = *m_database.GetLayerCatalogue();
    const int index = catalogue.Add(grade, name);
    WELLLAYER* layer = CurrentWell().CreateWellLayer(grade, catalogue.GetCount(grade)).GetData(index);
    layer->SetTopDepth(top);
    layer->SetThick(thick);
    // The first layer of a well starts at the surface, so a top of 0 is a real one here.
    layer->SetBottomDepth(top != WELL_NO_VALUE && thick != WELL_NO_VALUE ? top + thick : WELL_NO_VALUE);
    return *this;
}

CWellFieldBuilder& CWellFieldBuilder::InterpreterLog()
{
    CurrentWell().CreateInterpreterLog().Initialize();
    return *this;
}
