/*
 * Checks when a list variable refers to a list owned elsewhere and when it holds its own. Share
 * makes the variable point at the owner's list, so later changes to that list show through it,
 * while Clone and SetValue each lead to a separate list.
 */
#include "engine/behavior/BlackboardVariable.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Engine::BlackboardVariable;
using Engine::GameObject;
using Engine::Ref;

namespace {

using List = std::vector<Ref<GameObject>>;

TEST(SharedListVariable, HoldsTheSharedListItselfUntilGivenAListOfItsOwn) {
    Engine::EngineRuntime runtime;
    Engine::SceneManager::CreateScene("Lists");
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto owner = std::make_shared<List>(List{Ref<GameObject>(a)});

    BlackboardVariable<List> variable("Enemies");
    variable.Share(owner);
    // Compares addresses, not contents: an equal copy would pass a value check but miss the
    // owner's later changes.
    EXPECT_EQ(variable.ValueObject(), owner.get());
    owner->push_back(b);
    EXPECT_EQ(variable.Value(), (List{Ref<GameObject>(a), Ref<GameObject>(b)})) << "the owner's refill shows";

    auto copy = std::static_pointer_cast<BlackboardVariable<List>>(variable.Clone());
    EXPECT_NE(copy->ValueObject(), owner.get()) << "a clone holds a copy";
    EXPECT_EQ(copy->Value(), variable.Value());

    // From here on the variable has its own list, so the owner still holds both A and B.
    variable.SetValue(List{Ref<GameObject>(b)});
    EXPECT_NE(variable.ValueObject(), owner.get());
    EXPECT_EQ(owner->size(), 2u) << "setting the variable leaves the shared list alone";
    EXPECT_THROW(variable.Share(nullptr), Engine::ArgumentNullException);
}

} // namespace
