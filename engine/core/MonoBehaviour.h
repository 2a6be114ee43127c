#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CancellationToken.h"

#include <cstdint>
#include <memory>
#include <type_traits>

namespace Engine {

class CancellationTokenSource;
class Collider;

// Base of scene scripts. The frame loop calls, per component and in creation order:
//   Awake once, when the owner is first active in the hierarchy (even while disabled);
//   OnEnable / OnDisable as `enabled && activeInHierarchy` turns on or off;
//   Start once, before the first FixedUpdate or Update that the component gets;
//   FixedUpdate per fixed step, Update per frame, LateUpdate per frame after every Update;
//   OnDestroy when removed (only when Awake ran), after OnDisable; then the destroy token ends.
// Objects built in a batch (scene loads, Instantiate) get Awake/OnEnable only when the batch ends, so that
// injection can run first.
class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

    // Ends when this component is destroyed. The component's memory stays one more frame, so a wait
    // holding this token ends with OperationCanceledException before its owner is freed.
    CancellationToken GetCancellationTokenOnDestroy();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-step hooks. A script that does not override one is learnt on its first call and not
    // called for it again (so an override never calls these bases: nothing is in them).
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    // Trigger contacts, delivered by the physics step to the scripts on both objects of a pair.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

    // Frame loop side.
    bool awakeCalled() const { return awakeCalled_; }
    bool startCalled() const { return startCalled_; }
    void RunAwake();
    void RunOnEnable();
    void RunOnDisable();
    void RunStart();
    void RunOnDestroy();
    bool enableDelivered() const { return enableDelivered_; }
    enum Hook : std::uint8_t { FixedUpdateHook = 1, UpdateHook = 2, LateUpdateHook = 4 };
    // The hooks whose base (empty) version has run, or that T's class is known not to override.
    std::uint8_t absentHooks() const { return absentHooks_; }
    void MarkHooksAbsent(std::uint8_t hooks) { absentHooks_ |= hooks; }
    // The step hooks that T, where it is the object's own class, leaves as they are here (known where
    // the component is made, so such a behaviour never joins the passes of those hooks). A hook T's
    // class hides from this check (a private override, an overload) counts as overridden.
    template <class T>
    static constexpr std::uint8_t HooksLeftEmpty();

protected:
    MonoBehaviour();
    void EnabledChanged() override;

private:
    std::unique_ptr<CancellationTokenSource> destroySource_;
    bool awakeCalled_ = false;
    bool startCalled_ = false;
    bool enableDelivered_ = false;
    bool destroyDelivered_ = false;
    std::uint8_t absentHooks_ = 0;
};

template <class T>
constexpr std::uint8_t MonoBehaviour::HooksLeftEmpty() {
    using Hook = void (MonoBehaviour::*)();
    std::uint8_t hooks = 0;
    if constexpr (requires { &T::FixedUpdate; })
        if constexpr (std::is_same_v<decltype(&T::FixedUpdate), Hook>)
            hooks |= FixedUpdateHook;
    if constexpr (requires { &T::Update; })
        if constexpr (std::is_same_v<decltype(&T::Update), Hook>)
            hooks |= UpdateHook;
    if constexpr (requires { &T::LateUpdate; })
        if constexpr (std::is_same_v<decltype(&T::LateUpdate), Hook>)
            hooks |= LateUpdateHook;
    return hooks;
}

} // namespace Engine
