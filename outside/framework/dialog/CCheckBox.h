#pragma once

#include "framework/dialog/CButton.h"

inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;

// A check box; a click by a person toggles it before the dialog hears of the click.
class CCheckBox : public CButton {
public:
    int GetCheck() const { return m_check; }
    // Any value other than BST_UNCHECKED checks the box.
    void SetCheck(int check) { m_check = check == BST_UNCHECKED ? BST_UNCHECKED : BST_CHECKED; }

protected:
    void OnClicked() override { m_check = m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED; }

private:
    int m_check = BST_UNCHECKED;
};
