/*
 * Runs one private instance of a graph: Build makes a blackboard, applies the serialised overrides
 * and instantiates the node tree, and Update drives that tree through Tick. Building is lazy, so a
 * variable access or a tick may come before Awake. While the root runs, ticking_ is set: SetGraph
 * then throws, and Restart and End leave a flag that Tick carries out once the root has returned.
 * Exceptions from the nodes are logged, not passed on to the caller of Tick.
 */
#include "engine/behavior/BehaviorGraphAgent.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/TypeDescription.h"
#include "engine/behavior/BlackboardValueTraits.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"

namespace Engine {

BehaviorGraphAgent::BehaviorGraphAgent() = default;

BehaviorGraphAgent::~BehaviorGraphAgent() = default;

void BehaviorGraphAgent::Describe(TypeDescription<BehaviorGraphAgent>& type) {
    type.Field("graph", &BehaviorGraphAgent::graph_).Field("variables", &BehaviorGraphAgent::variables_);
}

void BehaviorGraphAgent::SetGraph(std::shared_ptr<BehaviorGraph> graph) {
    if (ticking_)
        throw InvalidOperationException("The behaviour graph of an agent cannot change while it ticks.");
    // The old tree is aborted while its graph and blackboard still exist, because Build destroys
    // the nodes and replaces the blackboard.
    AbortTree();
    graph_ = std::move(graph);
    Build();
}

Blackboard& BehaviorGraphAgent::blackboard() {
    EnsureBuilt();
    return blackboard_;
}

Node* BehaviorGraphAgent::root() {
    EnsureBuilt();
    return root_.get();
}

// A node that calls Tick on its own agent gets an immediate return, so the tree is not entered
// twice.
void BehaviorGraphAgent::Tick() {
    if (ticking_)
        return;
    EnsureBuilt();
    // root_ is null without a graph and after a failed instantiation; both make a tick do nothing.
    if (ended_ || !root_)
        return;
    ticking_ = true;
    try {
        status_ = root_->Tick();
        // With repeat off, a root that returns anything but Running sets ended_, and the next Tick
        // stops at the check above. With repeat on, ended_ stays false and the next Tick calls the
        // same root again.
        if (*status_ != Node::Status::Running && graph_ && !graph_->repeat())
            ended_ = true;
    } catch (...) {
        Debug::LogException(std::current_exception(), this);
        // Clears the result of an earlier tick, which status() would otherwise still report.
        // ticking_ is still true during the abort, so a Restart or End called from there is
        // deferred as well.
        status_.reset();
        AbortTree();
    }
    ticking_ = false;
    // ticking_ has to be false by now, or End and Restart would only set their flags again. End
    // wins when both were asked for in one tick, in whichever order; each flag is cleared before
    // its call.
    if (endAfterTick_) {
        endAfterTick_ = false;
        restartAfterTick_ = false;
        End();
    } else if (restartAfterTick_) {
        restartAfterTick_ = false;
        Restart();
    }
}

void BehaviorGraphAgent::Restart() {
    if (ticking_) {
        restartAfterTick_ = true;
        return;
    }
    // Only the tree is reset: the blackboard keeps the values it has, overrides are not applied
    // again.
    AbortTree();
    status_.reset();
    ended_ = false;
}

void BehaviorGraphAgent::End() {
    if (ticking_) {
        endAfterTick_ = true;
        return;
    }
    // status_ is left alone, so the last result can still be read after the end.
    AbortTree();
    ended_ = true;
}

void BehaviorGraphAgent::Awake() {
    EnsureBuilt();
}

void BehaviorGraphAgent::Update() {
    Tick();
}

void BehaviorGraphAgent::OnDestroy() {
    AbortTree();
}

void BehaviorGraphAgent::EnsureBuilt() {
    if (!built_)
        Build();
}

void BehaviorGraphAgent::Build() {
    // Set before the work starts, so that a failed build is not repeated on each tick and a call
    // to blackboard() during instantiation does not start a second build.
    built_ = true;
    root_.reset();
    status_.reset();
    ended_ = false;
    blackboard_ = graph_ ? graph_->CreateBlackboard() : Blackboard();
    // A "Self" variable declared by the graph is kept; otherwise one is added here. Either way the
    // agent's own object is then offered as its value.
    if (blackboard_.Find(BehaviorGraph::SelfVariable) == nullptr)
        blackboard_.Add<Ref<GameObject>>(BehaviorGraph::SelfVariable);
    blackboard_.SetVariableValue(BehaviorGraph::SelfVariable, Ref<GameObject>(&gameObject()));
    // Runs after "Self" is set, so an override may replace it, and before Instantiate, so nodes
    // are created against the final values. Without a graph the blackboard holds just "Self", and
    // an override of another name is logged as unknown.
    ApplyOverrides();
    if (!graph_)
        return;
    try {
        root_ = graph_->Instantiate(blackboard_, this);
    } catch (...) {
        // The blackboard survives a failed instantiation, so variables stay accessible although
        // there is no tree. SetGraph is what triggers another build.
        Debug::LogException(std::current_exception(), this);
        root_.reset();
    }
}

// Treats each override on its own: a failure is logged with the object, variable and graph names,
// and the loop goes on. Entries apply in list order, so a later one for the same variable is
// written after an earlier one.
void BehaviorGraphAgent::ApplyOverrides() {
    const std::string graphName = graph_ ? "'" + graph_->name() + "'" : "(none)";
    for (const BlackboardVariableOverride& given : variables_) {
        BlackboardVariableBase* variable = blackboard_.Find(given.name);
        auto fail = [&](const std::string& why) {
            Debug::LogError("Behaviour graph agent on '" + gameObject().name() +
                                "': cannot set the variable '" + given.name + "' of the graph " + graphName +
                                ": " + why,
                            this);
        };
        if (variable == nullptr) {
            fail("the graph has no such variable");
            continue;
        }
        try {
            switch (given.kind) {
            case BlackboardVariableOverride::Kind::Value: {
                AssetReader reader(gameObject().name());
                reader.SetLocalReferencesAllowed(false);
                variable->ReadValue(given.value, reader);
                break;
            }
            case BlackboardVariableOverride::Kind::Object: {
                // An empty reference makes both casts null. It passes the checks below and writes
                // a null reference to a GameObject or Component variable.
                Object* target = given.object.Get();
                auto* asObject = dynamic_cast<GameObject*>(target);
                auto* asComponent = dynamic_cast<Component*>(target);
                if (variable->type() == BlackboardVariableType::GameObject) {
                    // A component stands for the object it sits on.
                    GameObject* object = asComponent != nullptr ? &asComponent->gameObject() : asObject;
                    BlackboardValueTraits<Ref<GameObject>>::Write(*variable, Ref<GameObject>(object));
                } else if (variable->type() == BlackboardVariableType::Component) {
                    Component* component = asComponent;
                    // A GameObject given for a Component variable is searched for the first
                    // component the variable accepts. Finding none is an error, and the break
                    // leaves the switch with the variable unchanged.
                    if (asObject != nullptr) {
                        component = BlackboardValueDetail::FirstAcceptedComponent(*variable, *asObject);
                        if (component == nullptr) {
                            fail("'" + asObject->name() + "' has no " + variable->TypeText());
                            break;
                        }
                    }
                    // Matters for a component given directly, which has not been matched against
                    // the variable's type yet.
                    if (component != nullptr && !variable->AcceptsComponent(*component)) {
                        fail("the component is not a " + variable->TypeText());
                        break;
                    }
                    BlackboardValueTraits<Ref<Component>>::Write(*variable, Ref<Component>(component));
                } else if (variable->type() == BlackboardVariableType::GameObjectList) {
                    fail("a List<GameObject> variable takes \"objects\"");
                } else {
                    fail("the variable is of type " + variable->TypeText() + ", not an object");
                }
                break;
            }
            case BlackboardVariableOverride::Kind::Objects: {
                if (variable->type() != BlackboardVariableType::GameObjectList) {
                    fail("the variable is of type " + variable->TypeText() +
                         "; \"objects\" is for List<GameObject>");
                    break;
                }
                std::vector<Ref<GameObject>> objects;
                // Entries keep their positions: a null entry becomes a null reference, so three
                // entries with an empty second one still give a list of three.
                for (const Ref<Object>& entry : given.objects) {
                    Object* target = entry.Get();
                    if (auto* component = dynamic_cast<Component*>(target))
                        objects.emplace_back(&component->gameObject());
                    else
                        objects.emplace_back(dynamic_cast<GameObject*>(target));
                }
                BlackboardValueTraits<std::vector<Ref<GameObject>>>::Write(*variable, objects);
                break;
            }
            }
        } catch (const Exception& invalid) {
            fail(invalid.Message());
        }
    }
}

// Must not let an exception out: it is noexcept, so one would terminate the process. The tree
// itself is kept and can be ticked again.
void BehaviorGraphAgent::AbortTree() noexcept {
    if (!root_)
        return;
    try {
        root_->Abort();
    } catch (...) {
        Debug::LogException(std::current_exception(), this);
    }
}

} // namespace Engine
