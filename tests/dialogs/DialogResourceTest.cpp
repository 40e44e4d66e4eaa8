#include "dialogs/DialogResource.h"

#include <gtest/gtest.h>

#include "dialogs/ResourceIds.h"
#include "framework/CInvalidArgException.h"
#include "framework/dialog/CButton.h"
#include "framework/dialog/CComboBox.h"
#include "framework/dialog/CDialog.h"
#include "grid/CGridCtrl.h"
#include "support/GbkPrinting.h"

namespace {

TEST(DialogResourceTest, TemplatesHoldTheirCaptionsSizesAndControls)
{
    struct Case {
        int id;
        const char* caption;
        int width, height;
        std::size_t controls;
    };
    const Case cases[] = {
        {IDD_GRADE_SET, "分层级别设置", 197, 131, 3},
        {IDD_SAND_GROUP_SETTING, "砂岩组设置", 156, 206, 5},
    };
    for (const Case& c : cases) {
        const DialogResource* resource = FindDialogResource(c.id);
        ASSERT_NE(resource, nullptr) << c.id;
        EXPECT_EQ(resource->caption, CString(c.caption));
        EXPECT_EQ(resource->width, c.width);
        EXPECT_EQ(resource->height, c.height);
        EXPECT_EQ(resource->controls.size(), c.controls);
        EXPECT_EQ(resource->FindControl(IDOK)->text, CString("确定"));
        EXPECT_EQ(resource->FindControl(IDCANCEL)->text, CString("取消"));
    }
    EXPECT_EQ(FindDialogResource(1), nullptr);
    const DialogResource& sandGroups = *FindDialogResource(IDD_SAND_GROUP_SETTING);
    EXPECT_EQ(sandGroups.FindControl(IDC_LEVEL_COMBO)->kind, DialogControlKind::DropDownList);
    EXPECT_EQ(sandGroups.FindControl(IDC_SAND_GROUP_GRID)->kind, DialogControlKind::Grid);
    EXPECT_EQ(sandGroups.FindControl(IDC_STATIC)->text, CString("分层级别"));
}

class ResourceDialog : public CDialog {
public:
    explicit ResourceDialog(int id) : CDialog(id) {}
    void Register(int id, CDialogControl& control) { AddControl(id, control); }
};

TEST(DialogResourceTest, InitGivesCaptionAndControlTexts)
{
    ResourceDialog dialog(IDD_SAND_GROUP_SETTING);
    CButton ok;
    CComboBox levels;
    CGridCtrl grid;
    dialog.Register(IDOK, ok);
    dialog.Register(IDC_LEVEL_COMBO, levels);
    dialog.Register(IDC_SAND_GROUP_GRID, grid);
    InitDialogFromResource(dialog);
    EXPECT_EQ(dialog.GetWindowText(), CString("砂岩组设置"));
    EXPECT_EQ(ok.GetWindowText(), CString("确定"));
}

TEST(DialogResourceTest, InitRefusesDialogsThatDoNotMatchATemplate)
{
    ResourceDialog unknown(1);
    EXPECT_THROW(InitDialogFromResource(unknown), CInvalidArgException);

    ResourceDialog misnumbered(IDD_GRADE_SET);
    CGridCtrl grid;
    misnumbered.Register(IDC_SAND_GROUP_GRID, grid);
    EXPECT_THROW(InitDialogFromResource(misnumbered), CInvalidArgException);
}

}  // namespace
