#pragma once

#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/SceneEventCall.h"
#include "Scripts/Gameplay/UI/LeaderUI.h"
#include "Scripts/Gameplay/UnitSkinData.h"
#include "Scripts/Gameplay/UnitType.h"

#include "engine/assets/Fwd.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectPointer.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/tasks/Task.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Game::Gameplay {

class CrowdUnit;

// The head of a crowd (the player's and each bot's). It owns the list of members, gives each a formation
// slot and hands every member its slot position and the crowd's speed each frame, and derives the
// crowd's Level (1 + the members' weights) and speed.
//
// Formation: while the crowd has at most `maxUnitsInGrid` members they stand in a grid behind the leader
// (slot offsets in the leader's local frame); beyond that in concentric rings round it (offsets in world
// axes, 500 slots). Both tables are computed once at start, so placing members each frame is one look-up
// and one vector sum per member. A joining member takes the lowest free slot; a loss leaves a gap until
// the members are renumbered in joining order, `redistributeDelay` seconds of game time after the last
// loss, or at once when the crowd switches between grid and rings.
//
// Fields in asset files: "maxUnitsInGrid", "distanceBehind", "spacingSideways" (must be positive; a
// leader with another value is rejected at start), "spacingDepth", "speed", "skin", "canvasRoot",
// "leaderUIPrefab", "type" and "OnDemoted" (a list of SceneEventCall; leader templates use it to disable
// the demoted leader's component).
//
// Subclasses supply UnitSkins and may extend the virtual steps below; members are scene objects of their
// own, the leader only refers to them.
class CrowdLeader : public Engine::MonoBehaviour, public Engine::DI::Injectable<CrowdLeader> {
public:
    static constexpr int RingSlotCount = 500;

    ~CrowdLeader() override;

    static void Describe(Engine::TypeDescription<CrowdLeader>& type);

    void Construct(std::shared_ptr<GameplaySettings> settings,
                   std::shared_ptr<UI::LeaderUI::Factory> factory);

    // Grid slot offsets (x right, z forward) for `maxUnitsInGrid` slots: rows from `distanceBehind`
    // backwards, `spacingDepth` apart, columns `spacingSideways` apart, filled centre outward with a
    // stagger of 0.2 spacings. Empty for a count of 0 or less.
    static std::vector<Engine::Vector3> ComputeGridSlots(int maxUnitsInGrid, float spacingSideways,
                                                         float spacingDepth, float distanceBehind);
    // RingSlotCount ring slot offsets: ring k has radius k × spacing and floor(2π·radius / spacing) slots.
    // Throws ArgumentOutOfRangeException unless the spacing is a positive finite number (the rings would
    // never fill).
    static std::vector<Engine::Vector3> ComputeRingSlots(float spacingSideways);

    // Makes `unit` a member (nothing when it is one already): gives it the crowd's mesh for its kind,
    // updates Level and speed, raises OnLevelChanged and gives it the lowest free slot of the current
    // table, if any.
    void AddUnit(CrowdUnit& unit);
    // Takes a member out (nothing when it is not one): clears its leader, updates Level and speed, raises
    // OnLevelChanged, frees its slot and (re)starts the renumbering wait. `isCaptured` is true when
    // another crowd or the zone took it, false when an obstacle destroyed it.
    void RemoveUnit(CrowdUnit& unit, bool isCaptured);

    // A timed boost: the speed factor becomes `multiplier` now and goes back to 1 after `duration`
    // seconds of game time (each call starts its own wait, so an earlier boost's end resets a later one
    // too). A duration that gives no wait (negative, not a number) is logged as an error naming the
    // leader and the duration; the factor is applied all the same and no wait starts.
    virtual void SetSpeedMultiplier(float multiplier, float duration);
    // The boost's wait: duration × 1000 in single precision, truncated toward zero; none for a duration
    // that gives a negative wait or is not a number; the largest int for a wait beyond it.
    static std::optional<int> BoostWaitMilliseconds(float duration);

    // Turns this leader into a unit (a CrowdUnit added to its own object, wearing the leader's skin and
    // kind), invokes OnDemoted, hides the label and defeats the leader. The caller adds the unit to the
    // winning crowd.
    virtual CrowdUnit* Demote();
    // Raises OnDefeated with this leader, then hides the label.
    void Defeat();

    // The meshes members take on joining.
    virtual const std::vector<UnitSkinData>& UnitSkins() const = 0;

    int Level() const { return level; }
    int UnitCount() const { return static_cast<int>(units.size()); }
    Engine::Transform* CanvasRoot() const { return canvasRoot.Get(); }
    Engine::Event<>& OnLevelChanged() { return onLevelChanged; }
    Engine::Event<CrowdLeader&>& OnDefeated() { return onDefeated; }
    // Code handlers of the demotion; the calls wired in the asset ("OnDemoted") run after them.
    Engine::Event<>& OnDemoted() { return onDemoted; }

    // Members in joining order.
    const std::vector<Engine::Ref<CrowdUnit>>& Units() const { return units; }
    // The slot `unit` holds in the current table, or -1 when it holds none (or is no member).
    int SlotOf(const CrowdUnit& unit) const;
    bool UsingGrid() const { return usingGrid; }
    bool RedistributePending() const { return redistributePending; }
    const std::vector<Engine::Vector3>& GridSlots() const { return gridSlots; }
    const std::vector<Engine::Vector3>& CircleSlots() const { return circleSlots; }
    float CurrentSpeed() const { return currentSpeed; }
    float SpeedMultiplier() const { return speedMultiplier; }
    UI::LeaderUI* LeaderLabel() const { return leaderUI.Get(); }
    Engine::GameObject* Skin() const { return skin.Get(); }
    UnitType Type() const { return type; }
    const std::shared_ptr<GameplaySettings>& Settings() const { return settings; }

    // Editor values, for leaders built in code.
    void SetMaxUnitsInGrid(int value) { maxUnitsInGrid = value; }
    void SetSpacing(float sideways, float depth, float behind);
    void SetSpeed(float value) { speed = value; }
    void SetSkin(Engine::GameObject* value) { skin = value; }
    void SetCanvasRoot(Engine::Transform* value) { canvasRoot = value; }
    void SetLeaderUIPrefab(std::shared_ptr<Engine::ObjectTemplate> value) {
        leaderUIPrefab = std::move(value);
    }
    void SetType(UnitType value) { type = value; }

    void Start() override;
    void Update() override;

protected:
    CrowdLeader() = default;

    // The subclass's own set-up, first thing at start (before the slot tables exist).
    virtual void InitializeInternal() {}
    virtual void OnUnitAdded(CrowdUnit& unit) { (void)unit; }
    virtual void OnUnitRemoved(bool isCaptured) { (void)isCaptured; }
    // Level = 1 + the members' weights.
    virtual void UpdateLevel();
    // currentSpeed = speed × the settings' slowdown for Level × the boost factor.
    virtual void UpdateSpeed();

    int maxUnitsInGrid = 5;
    float distanceBehind = 0.2f;
    float spacingSideways = 1.0f;
    float spacingDepth = 1.0f;
    float speed = 0.0f;
    Engine::Ref<Engine::GameObject> skin;
    Engine::Ref<Engine::Transform> canvasRoot;
    std::shared_ptr<Engine::ObjectTemplate> leaderUIPrefab;
    UnitType type = UnitType::Cat;
    float redistributeDelay = 3.0f;

    float currentSpeed = 0.0f;
    float speedMultiplier = 1.0f;
    int level = 1;
    std::vector<Engine::Ref<CrowdUnit>> units;
    std::shared_ptr<GameplaySettings> settings;

private:
    static Engine::Task<void> ResetSpeedMultiplierAfter(Engine::Ref<CrowdLeader> leader, int milliseconds,
                                                        Engine::CancellationToken token);

    const std::vector<Engine::Vector3>& CurrentTable() const { return usingGrid ? gridSlots : circleSlots; }
    void Redistribute();
    void AssignFreeSlot(const Engine::Ref<CrowdUnit>& unit);
    void PlaceUnits();
    void HideLabel();

    std::vector<Engine::Vector3> gridSlots;
    std::vector<Engine::Vector3> circleSlots;
    // Slot index -> member (an empty handle marks a free slot); indices may run past the current table
    // after a renumbering of more members than it has slots. Read for every member every frame.
    std::vector<Engine::ObjectPointer<CrowdUnit>> slotToUnit;
    // Member -> its slot index, or -1 while it holds none. Also the membership test.
    std::unordered_map<Engine::Ref<CrowdUnit>, int> memberSlots;
    // Every slot below this index is held, so the search for the lowest free slot starts here.
    std::size_t firstFreeSlot = 0;
    bool usingGrid = true;
    bool redistributePending = false;
    float redistributeTimer = 0.0f;

    Engine::Ref<UI::LeaderUI> leaderUI;
    std::shared_ptr<UI::LeaderUI::Factory> factory;

    std::vector<SceneEventCall> onDemotedCalls;
    Engine::Event<> onLevelChanged;
    Engine::Event<CrowdLeader&> onDefeated;
    Engine::Event<> onDemoted;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::CrowdLeader, "Game.Gameplay.CrowdLeader")
