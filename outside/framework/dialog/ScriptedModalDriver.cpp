#include "framework/dialog/ScriptedModalDriver.h"

#include "framework/dialog/CDialog.h"

ScriptedModalDriver::Step ScriptedModalDriver::Click(int id)
{
    return [id](CDialog& dialog) { dialog.ClickButton(id); };
}

void ScriptedModalDriver::Drive(CDialog& dialog)
{
    m_driven.push_back(dialog.GetResourceId());
    while (dialog.IsOpen() && m_next < m_steps.size()) {
        // Copied, as a step may add steps while it runs.
        const Step step = m_steps[m_next++];
        step(dialog);
    }
}
