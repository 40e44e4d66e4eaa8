#include "framework/dialog/CDialog.h"

#include "framework/dialog/CButton.h"
#include "framework/dialog/ModalDriver.h"

namespace {

// Whatever leaves DoModal, an exception included, leaves the dialog closed.
class CloseOnExit {
public:
    explicit CloseOnExit(bool& open) : m_open(open) { m_open = true; }
    ~CloseOnExit() { m_open = false; }
    CloseOnExit(const CloseOnExit&) = delete;
    CloseOnExit& operator=(const CloseOnExit&) = delete;

private:
    bool& m_open;
};

}  // namespace

CDialog::CDialog(int resourceId) : m_resourceId(resourceId) {}

int CDialog::DoModal()
{
    if (m_open) AfxThrowInvalidArgException();
    m_result = 0;
    m_focusId = 0;
    const CloseOnExit closer(m_open);
    OnInitDialog();
    if (m_open) {
        if (IModalDriver* driver = ModalDriverScope::Installed()) driver->Drive(*this);
    }
    if (m_open) EndDialog(IDCANCEL);
    return m_result;
}

void CDialog::EndDialog(int result)
{
    m_result = result;
    m_open = false;
}

CDialogControl* CDialog::FindControl(int id)
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

std::vector<int> CDialog::GetControlIds() const
{
    std::vector<int> ids;
    ids.reserve(m_controls.size());
    for (const auto& [id, control] : m_controls) ids.push_back(id);
    return ids;
}

bool CDialog::ClickButton(int id)
{
    if (!m_open) return false;
    if (CDialogControl* control = FindControl(id)) {
        auto* button = dynamic_cast<CButton*>(control);
        if (button == nullptr) AfxThrowInvalidArgException();
        return button->Click();
    }
    return Dispatch(ControlNotification{id, ControlEvent::Clicked});
}

void CDialog::AddControl(int id, CDialogControl& control)
{
    if (control.m_parent != nullptr || !m_controls.emplace(id, &control).second) {
        AfxThrowInvalidArgException();
    }
    control.m_parent = this;
    control.m_id = id;
}

void CDialog::AddHandler(int id, ControlEvent event, NotificationHandler handler)
{
    if (!handler || !m_handlers.emplace(std::pair(id, event), std::move(handler)).second) {
        AfxThrowInvalidArgException();
    }
}

void CDialog::AddClickHandler(int id, std::function<void()> handler)
{
    if (!handler) AfxThrowInvalidArgException();
    AddHandler(id, ControlEvent::Clicked,
               [handler = std::move(handler)](const ControlNotification&) { handler(); });
}

bool CDialog::Dispatch(const ControlNotification& notification)
{
    if (!m_open) return false;
    const auto found = m_handlers.find(std::pair(notification.controlId, notification.event));
    if (found != m_handlers.end()) {
        found->second(notification);
        return true;
    }
    if (notification.event != ControlEvent::Clicked) return false;
    if (notification.controlId == IDOK) {
        OnOK();
        return true;
    }
    if (notification.controlId == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}
