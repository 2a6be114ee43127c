/*
 * Checks how a context turns a list of class names into live panel controllers, and what remains
 * when one of them cannot be built. Test panel classes are registered by name, the container
 * supplies their constructor arguments, and the main frame of a console object receives their
 * views. A shared journal records the enable and disable calls. The failure tests place a good
 * panel first to show that it outlives the error raised by a later one.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InjectionException.h"
#include "packages/dravik/Runtime/Scripts/Dravik.h"
#include "packages/dravik/Runtime/Scripts/DravikTypes.h"
#include "packages/dravik/Runtime/Scripts/PanelControllerTypes.h"
#include "packages/dravik/Runtime/Scripts/PanelsContext.h"
#include "tests/packages/dravik/support/ConsoleTestSupport.h"

#include <gtest/gtest.h>

using namespace Kelmora::Dravik;

namespace PanelsContextTests {

// Bound in the container as one instance, so each panel built there writes to the same list, in
// call order.
struct Journal {
    std::vector<std::string> lines;
};

class FirstPanel final : public ConsoleTests::CountingPanel {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Engine::UIElements::VisualElement>, std::shared_ptr<Journal>>;
    // The base class is initialized before the members, so it takes the address of the lines while
    // the `journal` parameter still holds its pointer; the move comes after. The base keeps only a
    // raw pointer, and the `journal` member keeps its target alive.
    FirstPanel(std::shared_ptr<Engine::UIElements::VisualElement> view, std::shared_ptr<Journal> journal)
        : CountingPanel("first", &journal->lines), view(std::move(view)), journal(std::move(journal)) {}
    std::shared_ptr<Engine::UIElements::VisualElement> view;
    std::shared_ptr<Journal> journal;
};

// Takes the view but is no panel controller.
class NotAPanel {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Engine::UIElements::VisualElement>>;
    explicit NotAPanel(std::shared_ptr<Engine::UIElements::VisualElement>) {}
};

// Left out of the container's bindings on purpose, so that resolving it fails.
struct Unbound {};

// A proper panel controller whose second argument cannot be resolved; the failure therefore lies
// in the injection and not in the type of the class.
class NeedsUnbound final : public ConsoleTests::CountingPanel {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Engine::UIElements::VisualElement>, std::shared_ptr<Unbound>>;
    NeedsUnbound(std::shared_ptr<Engine::UIElements::VisualElement>, std::shared_ptr<Unbound>) {}
};

} // namespace PanelsContextTests

// The panel strings are the class names the tests pass to Context, so the two must match letter
// for letter.
ENGINE_TYPE_NAME(PanelsContextTests::FirstPanel, "PanelsContextTests.FirstPanel")
ENGINE_TYPE_NAME(PanelsContextTests::NotAPanel, "PanelsContextTests.NotAPanel")
ENGINE_TYPE_NAME(PanelsContextTests::NeedsUnbound, "PanelsContextTests.NeedsUnbound")
ENGINE_TYPE_NAME(PanelsContextTests::Journal, "PanelsContextTests.Journal")
ENGINE_TYPE_NAME(PanelsContextTests::Unbound, "PanelsContextTests.Unbound")

namespace {

using namespace PanelsContextTests;

class PanelsContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        DravikTypes::Register();
        PanelControllerTypes::Register<FirstPanel>();
        PanelControllerTypes::Register<NotAPanel>();
        PanelControllerTypes::Register<NeedsUnbound>();
        Engine::SceneManager::CreateScene("Console");
        Engine::GameObject* object = Engine::GameObject::Create("Dravik");
        // Inactive while components are added and linked, so the console and its main frame wake
        // up with the document and frames already set.
        object->SetActive(false);
        dravik = object->AddComponent<Dravik>();
        auto* document = object->AddComponent<Engine::UIElements::UIDocument>();
        document->SetVisualTreeAsset(ConsoleTests::Document("Main", R"([{"type": "ScrollView", "name": "body"}])"));
        main = object->AddComponent<MainFrame>();
        main->SetDocument(document);
        dravik->SetFrames(main, nullptr);
        object->SetActive(true);
        container->Bind<Journal>().FromInstance(journal);
        container->Bind<Dravik>().FromInstance(dravik);
    }

    // All entries share one view template, so separate views can only come from instantiating it
    // per panel. The context is returned before Initialize, which lets a test expect that call to
    // throw.
    std::shared_ptr<PanelsContext> Context(const std::vector<std::string>& types) {
        std::vector<std::shared_ptr<PanelData>> panels;
        for (const std::string& type : types)
            panels.push_back(std::make_shared<PanelData>(view, type));
        return std::make_shared<PanelsContext>(panels, container, dravik);
    }

    Engine::EngineRuntime runtime;
    std::shared_ptr<Engine::DI::DiContainer> container = Engine::DI::DiContainer::Create();
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<Engine::UIElements::VisualTreeAsset> view =
        ConsoleTests::Document("Panel", R"([{"type": "Label", "name": "title"}])");
    Dravik* dravik = nullptr;
    MainFrame* main = nullptr;
};

} // namespace

TEST_F(PanelsContextTest, BuildsEachPanelWithANewViewAndRemovesThemAtTheEnd) {
    // The same class is listed twice to show that a repeated name gives a second controller with
    // its own view, not the first one again.
    auto context = Context({"PanelsContextTests.FirstPanel", "PanelsContextTests.FirstPanel"});
    context->Initialize();
    ASSERT_EQ(context->Controllers().size(), 2u);
    // These pointers keep the controllers alive past Dispose, so their disable count and detached
    // views can still be read.
    const auto first = std::dynamic_pointer_cast<FirstPanel>(context->Controllers()[0]);
    const auto second = std::dynamic_pointer_cast<FirstPanel>(context->Controllers()[1]);
    EXPECT_NE(first->view, second->view);
    EXPECT_EQ(first->view->parent(), &main->Content());
    EXPECT_NE(first->view->Q("title"), nullptr);
    // Initialize has already enabled both panels; no separate call was made.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"first enable", "first enable"}));
    context->Dispose();
    EXPECT_TRUE(context->Controllers().empty());
    EXPECT_EQ(main->PanelCount(), 0u);
    EXPECT_EQ(first->disables, 1);
    EXPECT_EQ(first->view->parent(), nullptr);
}

TEST_F(PanelsContextTest, AClassThatIsNoPanelControllerFailsTheStartAndEarlierPanelsStay) {
    auto context = Context({"PanelsContextTests.FirstPanel", "PanelsContextTests.NotAPanel",
                            "PanelsContextTests.FirstPanel"});
    EXPECT_THROW(context->Initialize(), Engine::InvalidCastException);
    // The bad class is second of three: the first panel stays, and the third is not built, since
    // the exception ends the start.
    EXPECT_EQ(context->Controllers().size(), 1u);
    EXPECT_EQ(main->PanelCount(), 1u);
}

TEST_F(PanelsContextTest, AnArgumentTheContainerLacksFailsTheStartTheSameWay) {
    auto context = Context({"PanelsContextTests.FirstPanel", "PanelsContextTests.NeedsUnbound"});
    EXPECT_THROW(context->Initialize(), Engine::DI::InjectionException);
    // As with a wrong class, the panel built before the failure keeps its place in the main frame.
    EXPECT_EQ(main->PanelCount(), 1u);
}

TEST_F(PanelsContextTest, AnUnregisteredClassNameIsRefused) {
    auto context = Context({"PanelsContextTests.Missing"});
    // The name has no registered type behind it, which gives a different exception from a class
    // that is found but is no panel.
    EXPECT_THROW(context->Initialize(), Engine::ArgumentException);
}
