/*
 * Tests the element tree and the value fields built on it, without a panel. The tree tests build
 * small hierarchies and check lookup, reparenting, inherited state and class lists. The field
 * tests set values and check clamping, refusal and change callbacks.
 */
#include "engine/core/Exceptions.h"
#include "engine/uidoc/Button.h"
#include "engine/uidoc/EnumField.h"
#include "engine/uidoc/Label.h"
#include "engine/uidoc/ScrollView.h"
#include "engine/uidoc/Slider.h"
#include "engine/uidoc/SliderInt.h"
#include "engine/uidoc/Toggle.h"

#include <gtest/gtest.h>

using namespace Engine::UIElements;

namespace {

template <class T>
std::shared_ptr<T> Named(const std::string& name) {
    // Made as a shared pointer because Add takes shared ownership; the test keeps its own pointer
    // so that it can compare addresses after elements move.
    auto element = std::make_shared<T>();
    element->SetName(name);
    return element;
}

} // namespace

TEST(VisualElementTree, QueriesFindDescendantsByNameClassAndTypeInTreeOrder) {
    auto root = Named<VisualElement>("root");
    auto group = Named<VisualElement>("group");
    // Three elements share one name on purpose, so that type, class and tree order have to tell
    // them apart.
    auto first = Named<Button>("close-button");
    auto label = Named<Label>("close-button");
    auto second = Named<Button>("close-button");
    second->AddToClassList("primary");
    group->Add(first);
    group->Add(label);
    root->Add(group);
    root->Add(second);

    EXPECT_EQ(root->Q<Button>("close-button"), first.get());
    EXPECT_EQ(root->Q<Label>("close-button"), label.get());
    EXPECT_EQ(root->Q<Button>("close-button", "primary"), second.get());
    // The search starts with the element it is called on, so the root can find itself.
    EXPECT_EQ(root->Q("root"), root.get());
    EXPECT_EQ(root->Q<Toggle>(), nullptr);
    // Tree order is depth first: the button inside the group comes before the one added directly
    // to the root.
    const std::vector<Button*> buttons = root->Query<Button>("close-button");
    EXPECT_EQ(buttons, (std::vector<Button*>{first.get(), second.get()}));
}

TEST(VisualElementTree, AddingMovesAnElementFromItsOldParentAndRefusesCycles) {
    auto a = Named<VisualElement>("a");
    auto b = Named<VisualElement>("b");
    auto child = Named<VisualElement>("child");
    a->Add(child);
    // Adding to a second parent also takes the child out of the first, so an element never sits in
    // two child lists.
    b->Add(child);
    EXPECT_TRUE(a->Children().empty());
    EXPECT_EQ(child->parent(), b.get());
    // The child is already under b, so taking b as its own child would close a loop. Adding an
    // element to itself is the shortest such loop.
    EXPECT_THROW(child->Add(b), Engine::ArgumentException);
    EXPECT_THROW(child->Add(child), Engine::ArgumentException);
    // The child has moved to b, so a is no longer its parent and may not remove it.
    EXPECT_THROW(a->Remove(*child), Engine::ArgumentException);
    child->RemoveFromHierarchy();
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_TRUE(b->Children().empty());
    // With no parent left, a second call does nothing and does not throw.
    child->RemoveFromHierarchy();
}

TEST(VisualElementTree, AScrollViewTakesChildrenIntoItsContent) {
    auto view = Named<ScrollView>("body");
    auto page = Named<VisualElement>("page");
    view->Add(page);
    // The page lands in the inner container, so its parent is that container and not the view on
    // which Add was called.
    EXPECT_EQ(page->parent(), &view->contentContainer());
    EXPECT_EQ(view->contentContainer().name(), ScrollView::contentName);
}

TEST(VisualElementTree, EnabledAndDisplayFollowTheAncestors) {
    auto root = Named<VisualElement>("root");
    auto child = Named<Button>("child");
    root->Add(child);
    root->SetEnabled(false);
    // The element's own flag stays true while the inherited answer turns false, so enabling the
    // root again restores the child without touching it.
    EXPECT_TRUE(child->enabledSelf());
    EXPECT_FALSE(child->enabledInHierarchy());
    root->SetEnabled(true);
    root->style().display = DisplayStyle::None;
    EXPECT_FALSE(child->displayedInHierarchy());
}

TEST(VisualElementTree, ClassesAreASetInOrder) {
    VisualElement element;
    element.AddToClassList("a");
    element.AddToClassList("b");
    // A repeated class is ignored and keeps its first position, giving a, b and not b, a.
    element.AddToClassList("a");
    EXPECT_EQ(element.GetClasses(), (std::vector<std::string>{"a", "b"}));
    element.RemoveFromClassList("a");
    EXPECT_FALSE(element.ClassListContains("a"));
}

TEST(Fields, ValuesRaiseTheirCallbackOnlyOnAChangeAndNotWhenSetWithoutNotify) {
    Toggle toggle;
    std::vector<std::pair<bool, bool>> changes;
    auto subscription = toggle.RegisterValueChangedCallback(
        [&](const ChangeEvent<bool>& change) { changes.emplace_back(change.previousValue, change.newValue); });
    toggle.SetValue(true);
    toggle.SetValue(true);
    toggle.SetValueWithoutNotify(false);
    // One pair of old and new value is expected: off to on. The repeated set changes nothing, and
    // the silent set turns the toggle off unheard.
    EXPECT_EQ(changes, (std::vector<std::pair<bool, bool>>{{false, true}}));
    EXPECT_FALSE(toggle.value());
}

TEST(Fields, SlidersClampToTheirRangeEitherWayRound) {
    Slider slider;
    slider.SetLowValue(0.0f);
    slider.SetHighValue(4.0f);
    slider.SetValue(7.0f);
    EXPECT_FLOAT_EQ(slider.value(), 4.0f);
    slider.SetLowValue(3.0f);
    // The limits are now reversed, 3 down to 1, and the slider takes them as the range 1..3. Its
    // value of 4 is therefore pulled to 3 without another SetValue.
    slider.SetHighValue(1.0f);
    EXPECT_FLOAT_EQ(slider.value(), 3.0f);
    SliderInt whole;
    // A new integer slider has a lower limit of 0, so -3 is raised to 0.
    whole.SetValue(-3);
    EXPECT_EQ(whole.value(), 0);
    EXPECT_NE(slider.Q(Slider::handleName), nullptr);
}

TEST(Fields, AnEnumFieldRefusesValuesOutsideItsNames) {
    EnumField field;
    field.Init({"Offline", "Develop", "Prerelease", "Production"}, 2);
    EXPECT_EQ(field.text(), "Prerelease");
    // The value is an index into the names. Four names allow 0 to 3, so 7 is dropped, not clamped,
    // and the field stays at 2.
    field.SetValue(7);
    EXPECT_EQ(field.value(), 2);
    field.SetValue(3);
    EXPECT_EQ(field.text(), "Production");
}
