#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/dialog/ModalDriver.h"

// Acts on dialogs by running a list of steps in order, each on the dialog being driven, while
// that dialog stays open. A step that opens another dialog drives it with the steps that follow,
// so one script covers nested dialogs; the rest of the steps then go on with the outer one.
class ScriptedModalDriver : public IModalDriver {
public:
    using Step = std::function<void(CDialog&)>;

    ScriptedModalDriver() = default;
    ScriptedModalDriver(std::initializer_list<Step> steps) : m_steps(steps) {}

    void AddStep(Step step) { m_steps.push_back(std::move(step)); }
    // A step that clicks the button id.
    static Step Click(int id);

    void Drive(CDialog& dialog) override;

    // Resource ids of the dialogs driven, in the order they opened.
    const std::vector<int>& DrivenDialogs() const { return m_driven; }
    // Whether every step ran.
    bool Finished() const { return m_next == m_steps.size(); }

private:
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    std::vector<int> m_driven;
};
