#pragma once

// Shared pieces of the console's tests: test documents written as JSON, fakes of the services the panels
// take, and a screen-sized panel that shows a panel's view.

#include "engine/uidoc/Panel.h"
#include "engine/uidoc/VisualTreeAsset.h"
#include "packages/common/Runtime/AppReloading/IAppReloader.h"
#include "packages/common/Runtime/VersionCode/IVersionCodeProvider.h"
#include "packages/dravik/Runtime/Scripts/IConsolePopup.h"
#include "packages/dravik/Runtime/Scripts/IDravik.h"
#include "packages/dravik/Runtime/Scripts/IPanelController.h"

#include <memory>
#include <string>
#include <vector>

namespace ConsoleTests {

// A document template from the JSON of its element list; `name` names it in messages.
std::shared_ptr<Engine::UIElements::VisualTreeAsset> Document(const std::string& name, const std::string& elements);

// Presses the named button of a view; fails the test when there is none or it takes no click.
void Click(Engine::UIElements::VisualElement& view, const std::string& button);

class FakePopup final : public Kelmora::Dravik::IConsolePopup {
public:
    void ShowMessage(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

class FakeReloader final : public Kelmora::Common::AppReloading::IAppReloader {
public:
    void Reload() override { ++reloads; }
    int reloads = 0;
};

class FakeVersionCode final : public Kelmora::Common::VersionCode::IVersionCodeProvider {
public:
    explicit FakeVersionCode(std::string code) : code(std::move(code)) {}
    const std::string& VersionCode() const override { return code; }
    std::string code;
};

class FakeConsole final : public Kelmora::Dravik::IDravik {
public:
    void OpenConsole() override { calls.push_back("open"); }
    void CloseConsole() override { calls.push_back("close"); }
    std::vector<std::string> calls;
};

// Counts its calls; `log` (when given) gets "<name> <call>" lines.
class CountingPanel : public Kelmora::Dravik::IPanelController {
public:
    explicit CountingPanel(std::string name = "panel", std::vector<std::string>* log = nullptr)
        : name(std::move(name)), log(log) {}
    void Enable() override { Note(++enables, "enable"); }
    void Disable() override { Note(++disables, "disable"); }
    void Tick() override { ++ticks; }

    std::string name;
    std::vector<std::string>* log;
    int enables = 0;
    int disables = 0;
    int ticks = 0;

private:
    void Note(int, const char* call) {
        if (log != nullptr)
            log->push_back(name + " " + call);
    }
};

// Shows a view in a panel of its own and runs the panel's updates by hand.
class ShownView {
public:
    explicit ShownView(std::shared_ptr<Engine::UIElements::VisualElement> view) : view(std::move(view)) {
        panel.visualTree().Add(this->view);
    }
    void Update() { panel.Update(); }

    Engine::UIElements::Panel panel;
    std::shared_ptr<Engine::UIElements::VisualElement> view;
};

} // namespace ConsoleTests
