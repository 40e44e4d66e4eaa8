#include <algorithm>
#include <vector>

#include "dialogs/DialogResource.h"
#include "dialogs/ResourceIds.h"
#include "framework/dialog/DialogIds.h"

namespace {

using enum DialogControlKind;

// Every dialog template of the library, by id.
const std::vector<DialogResource>& DialogResources()
{
    static const std::vector<DialogResource> resources = {
        {IDD_AUTO_STRATUM,
         "趋势面自动分层",
         280,
         233,
         {
             {IDC_STATIC, Static, "所有井"},
             {IDC_ALL_WELL_LIST, ListBox, ""},
             {IDC_STATIC, Static, "已选择标准井"},
             {IDC_STANDARD_WELL_LIST, ListBox, ""},
             {IDC_STATIC, Static, "已选择对比井"},
             {IDC_COMPARE_WELL_LIST, ListBox, ""},
             {IDC_SELECT_ALL_STANDARD, Button, "全选>>"},
             {IDC_ADD_STANDARD, Button, "增加"},
             {IDC_DELETE_STANDARD, Button, "删除"},
             {IDC_SELECT_ALL_WELLS, Button, "<<全选"},
             {IDC_SELECT_ALL_COMPARE, Button, "全选>>"},
             {IDC_ADD_COMPARE, Button, "增加"},
             {IDC_DELETE_COMPARE, Button, "删除"},
             {IDOK, DefaultButton, "计算"},
             {IDCANCEL, Button, "取消"},
         }},
        {IDD_SAND_GROUP_SETTING,
         "砂岩组设置",
         156,
         206,
         {
             {IDOK, DefaultButton, "确定"},
             {IDCANCEL, Button, "取消"},
             {IDC_STATIC, Static, "分层级别"},
             {IDC_LEVEL_COMBO, DropDownList, ""},
             {IDC_SAND_GROUP_GRID, Grid, ""},
         }},
        {IDD_GRADE_SET,
         "分层级别设置",
         197,
         131,
         {
             {IDOK, DefaultButton, "确定"},
             {IDCANCEL, Button, "取消"},
             {IDC_GRADE_GRID, Grid, ""},
         }},
    };
    return resources;
}

}  // namespace

const DialogResource* FindDialogResource(int id)
{
    const std::vector<DialogResource>& resources = DialogResources();
    const auto found = std::ranges::find(resources, id, &DialogResource::id);
    return found == resources.end() ? nullptr : &*found;
}
