/*
 * Declares windows and data records that let tests observe what the window system does with them.
 * The windows without data inherit a counter of their parameter steps, while ScoreWindow also
 * keeps the score it was last given. The records differ in having a member or none, which the
 * equality tests rely on. The type names are given after the classes and outside the namespace,
 * with full qualification.
 */
#pragma once

// The windows the window-system tests open. Their templates are in tests/packages/ui/assets.

#include "engine/assets/Fwd.h"
#include "engine/core/Format.h"
#include "engine/core/TypeName.h"
#include "packages/ui/Runtime/WindowsSystem/BaseDataWindow.h"
#include "packages/ui/Runtime/WindowsSystem/BaseNoDataWindow.h"

#include <string>

namespace UiTests {

// Counts its parameter steps.
class CountingWindow : public Kelmora::UI::WindowsSystem::BaseNoDataWindow {
public:
    static void Describe(Engine::TypeDescription<CountingWindow>& type);
    // Public so that tests can read it. It grows at each parameter step of the same object and is
    // not reset here.
    int initializations = 0;

protected:
    void Initialize() override { ++initializations; }
};

// This class and the next two add no behaviour. They exist as distinct types because windows are
// opened, closed and looked up by type.
class WindowA final : public CountingWindow {
public:
    static void Describe(Engine::TypeDescription<WindowA>& type);
};
class WindowB final : public CountingWindow {
public:
    static void Describe(Engine::TypeDescription<WindowB>& type);
};
class WindowX final : public CountingWindow {
public:
    static void Describe(Engine::TypeDescription<WindowX>& type);
};
// Fullscreen in its template.
class FullscreenWindow final : public CountingWindow {
public:
    static void Describe(Engine::TypeDescription<FullscreenWindow>& type);
};
// Carries a window manager of its own.
class NestedManagerWindow final : public CountingWindow {
public:
    static void Describe(Engine::TypeDescription<NestedManagerWindow>& type);
};
// Holds a WindowAdditionComponent with a canvas authored at order 3.
class AdditionWindow final : public CountingWindow {
public:
    static void Describe(Engine::TypeDescription<AdditionWindow>& type);
};

struct ScoreData : Kelmora::UI::WindowsSystem::WindowData {
    explicit ScoreData(int score) : Score(score) {}
    int Score = 0;
    bool Equals(const WindowData& other) const override {
        // The base comparison must come first: it is false for records of different concrete
        // types, so the cast is reached with another ScoreData only. Scores 3 and 4 pass the base
        // check and then differ here.
        return WindowData::Equals(other) && Score == static_cast<const ScoreData&>(other).Score;
    }
    // Doubled braces stand for literal ones, so a score of 3 gives "ScoreData { Score = 3 }".
    std::string ToString() const override { return Engine::Format("ScoreData {{ Score = {0} }}", Score); }
};
// Has no members and no Equals of its own, so the inherited comparison by concrete type decides.
struct OtherData : Kelmora::UI::WindowsSystem::WindowData {
    std::string ToString() const override { return "OtherData { }"; }
};
struct EmptyData : Kelmora::UI::WindowsSystem::WindowData {
    std::string ToString() const override { return "EmptyData { }"; }
};

class ScoreWindow final : public Kelmora::UI::WindowsSystem::BaseDataWindow<ScoreData> {
public:
    static void Describe(Engine::TypeDescription<ScoreWindow>& type);
    // The value before any data has arrived, distinct from the scores 1 and 2 that the tests pass
    // in.
    int score = -1;
    int initializations = 0;

protected:
    void Initialize(const ScoreData& data) override {
        score = data.Score;
        ++initializations;
    }
};

void RegisterTestWindows();

} // namespace UiTests

ENGINE_TYPE_NAME(UiTests::CountingWindow, "UiTests.CountingWindow")
ENGINE_TYPE_NAME(UiTests::WindowA, "UiTests.WindowA")
ENGINE_TYPE_NAME(UiTests::WindowB, "UiTests.WindowB")
ENGINE_TYPE_NAME(UiTests::WindowX, "UiTests.WindowX")
ENGINE_TYPE_NAME(UiTests::FullscreenWindow, "UiTests.FullscreenWindow")
ENGINE_TYPE_NAME(UiTests::NestedManagerWindow, "UiTests.NestedManagerWindow")
ENGINE_TYPE_NAME(UiTests::AdditionWindow, "UiTests.AdditionWindow")
ENGINE_TYPE_NAME(UiTests::ScoreWindow, "UiTests.ScoreWindow")

#include "engine/di/Injectable.h"
#include "packages/ui/Runtime/WindowsSystem/WindowToggle.h"

namespace UiTests {

// Ties the generic toggle to WindowA and makes it injectable. The using-declaration names the
// inherited Construct as a public member of this class.
class WindowAToggle final : public Kelmora::UI::WindowsSystem::WindowToggle<WindowA>,
                            public Engine::DI::Injectable<WindowAToggle> {
public:
    using WindowToggle<WindowA>::Construct;
};

} // namespace UiTests
