#include "ExamplePerforationSettings.h"

#include <stdexcept>
#include <utility>

#include "core/CORQLogDataManager.h"

namespace {

struct DQ9Design {
    const char* well;
    const char* type;
    const char* pattern;
    const char* liquid;
    const char* oil;
    int monitored;
    const char* request;
};

void WriteDQ9Sheet(CORQLogDataManager& root)
{
    CShootParDQ9Manager& sheet = *root.GetShootParDQ9Manager();
    sheet.m_strDrawPerson = "王工";
    sheet.m_strCheckPerson = "李工";
    sheet.m_strPassPerson = "张总";
    sheet.m_strDate = "2026年12月 1日";
    sheet.m_strOilField = "北部油田";
    sheet.m_bShootAdd = 0;
    constexpr DQ9Design kDesigns[] = {
        {"北3-3", "采油井", "基础井网", "25", "8.5", 1, "射开萨一组\r\n避开夹层"},
        {"北3-4", "采油井", "基础井网", "18", "6.2", 0, "射开萨一组"},
        {"北4-3", "注水井", "加密井网", "", "", 0, "分层注水"},
        {"北4-4", "采油井", "加密井网", "12", "3.1", 0, ""},
    };
    for (const DQ9Design& design : kDesigns) {
        SHOOTPAR_DQ9* entry = sheet.GetData(design.well);
        if (entry == nullptr) throw std::runtime_error("the example lacks a well of the DQ9 sheet");
        entry->strType = design.type;
        entry->strWeb = design.pattern;
        entry->strMode = "射孔完井";
        entry->strQuality = "合格";
        entry->strLiquid = design.liquid;
        entry->strOil = design.oil;
        entry->strDepth = "0.35";
        entry->bInspect = design.monitored;
        entry->strRequest = design.request;
    }
    sheet.GetData("北4-4")->strReMark = "待固井复查";
    sheet.SaveConFile();
}

void WriteDQTTSheet(CORQLogDataManager& root)
{
    CShootParDQTTManager& sheet = *root.GetShootParDQTTManager();
    sheet.Clear();
    sheet.m_strDesigner = "王工";
    sheet.m_strCheckPerson = "李工";
    sheet.m_strPassPerson = "张总";
    sheet.m_strOilField = "北部油田";
    sheet.m_strDate = "2026年12月 3日";
    constexpr std::pair<const char*, const char*> kWells[] = {{"北3-3", "采油井"}, {"北4-3", "注水井"}};
    for (const auto& [well, type] : kWells) {
        SHOOTPAR_DQTT& entry = *sheet.GetShootPar(well);
        entry.m_strType = type;
        entry.m_strModel1 = "102枪";
        entry.m_strModel2 = "250型";
        entry.m_strModel3 = "2.5寸油管";
        entry.m_strProtect = "清水";
        entry.m_strPress1 = "3.0";
        entry.m_strPress2 = "11.8";
        entry.m_strHeight = "850";
        entry.m_strOilGas = "42";
    }
    sheet.SaveConFile();
}

FRACTUREPARAM Layer(const char* name, float sand, float slot)
{
    FRACTUREPARAM record;
    record.SetLayerName(name);
    record.m_fSand = sand;
    record.m_fSlot = slot;
    return record;
}

void WriteFractureParams(CORQLogDataManager& root)
{
    CFractureParamManager& manager = *root.GetFractureParamManager();
    manager.Clear();
    CFractureParam& crest = *manager.GetFractureParam("北3-3");
    crest.AddData(Layer("萨一1", 12.5F, 4.0F));
    crest.AddData(Layer("萨一2", 8.0F, 3.5F));
    CFractureParam& flank = *manager.GetFractureParam("北4-4");
    flank.AddData(Layer("萨一1", 10.0F, 3.0F));
    flank.AddData(Layer("葡一2", FRACTUREPARAM().m_fSand, 2.5F));
    manager.SaveConFile();
}

}  // namespace

void WriteExamplePerforationSettings(CORQLogDataManager& root)
{
    WriteDQ9Sheet(root);
    WriteDQTTSheet(root);
    WriteFractureParams(root);
}
