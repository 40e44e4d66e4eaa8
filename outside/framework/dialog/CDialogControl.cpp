#include "framework/dialog/CDialogControl.h"

#include "framework/dialog/CDialog.h"

bool CDialogControl::AcceptsInput() const { return m_enabled && (m_parent == nullptr || m_parent->IsOpen()); }

bool CDialogControl::NotifyParent(ControlEvent event, int row, int column) const
{
    if (m_parent == nullptr) return false;
    return m_parent->Dispatch(ControlNotification{m_id, event, row, column});
}
