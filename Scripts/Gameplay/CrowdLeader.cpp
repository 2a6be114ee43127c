/*
 * Runs one crowd: who belongs to it, how strong and fast it is, and where its members should
 * stand. Start builds two tables of slot offsets, a grid behind the leader and rings around it;
 * Update picks one by crowd size and sends members their target points. AddUnit and RemoveUnit
 * keep the member list and the slot records in step, then refresh level and speed. A removal
 * leaves a gap that a newcomer can fill or a delayed repack closes.
 */
#include "Scripts/Gameplay/CrowdLeader.h"

#include "Scripts/DangerZone/ZoneUnit.h"
#include "Scripts/Gameplay/CrowdUnit.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Math/Mathf.h"
#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace Game::Gameplay {

namespace {

bool IsPositiveFinite(float value) {
    return std::isfinite(value) && value > 0.0f;
}

} // namespace

CrowdLeader::~CrowdLeader() = default;

void CrowdLeader::Describe(Engine::TypeDescription<CrowdLeader>& type) {
    type.Field("maxUnitsInGrid", &CrowdLeader::maxUnitsInGrid)
        .Field("distanceBehind", &CrowdLeader::distanceBehind)
        .Field("spacingSideways", &CrowdLeader::spacingSideways)
        .Field("spacingDepth", &CrowdLeader::spacingDepth)
        .Field("speed", &CrowdLeader::speed)
        .Field("skin", &CrowdLeader::skin)
        .Field("canvasRoot", &CrowdLeader::canvasRoot)
        .Field("leaderUIPrefab", &CrowdLeader::leaderUIPrefab)
        .Field("type", &CrowdLeader::type)
        .Field("OnDemoted", &CrowdLeader::onDemotedCalls);
}

void CrowdLeader::Construct(std::shared_ptr<GameplaySettings> newSettings,
                            std::shared_ptr<UI::LeaderUI::Factory> labelFactory) {
    settings = std::move(newSettings);
    factory = std::move(labelFactory);
}

// Offsets are in the leader's own axes, with negative z behind. The grid is close to square: 5
// units give ceil(2.24) = 3 columns and ceil(5 / 3) = 2 rows, the second part filled. A count of
// zero or less gives no slots.
std::vector<Engine::Vector3> CrowdLeader::ComputeGridSlots(int count, float sideways, float depth,
                                                           float behind) {
    std::vector<Engine::Vector3> slots;
    if (count <= 0)
        return slots;
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const float rows = std::ceil(static_cast<float>(count) / static_cast<float>(columns));
    if (!std::isfinite(rows) || rows < 1.0f)
        return slots;

    // Columns of a row, centre outward.
    std::vector<int> order;
    // Three columns are visited as 1, 2, 0 and four as 2, 3, 1, 0, so a part filled row still
    // gathers round the middle.
    const int middle = columns / 2;
    order.push_back(middle);
    if (columns >= 2) {
        for (int k = 1; k <= std::max(middle, 1); ++k) {
            if (middle + k < columns)
                order.push_back(middle + k);
            if (middle - k >= 0)
                order.push_back(middle - k);
        }
    }

    slots.reserve(static_cast<std::size_t>(count));
    const float centre = static_cast<float>(columns - 1) / 2.0f;
    for (int row = 0; row < static_cast<int>(rows); ++row) {
        const float stagger = row % 2 == 0 ? -0.2f : 0.2f;
        for (int column : order) {
            if (static_cast<int>(slots.size()) >= count)
                return slots;
            const float x = (static_cast<float>(column) - centre) * sideways + stagger * sideways;
            const float z = -static_cast<float>(row) * depth - behind;
            slots.emplace_back(x, 0.0f, z);
        }
    }
    return slots;
}

// Ring n has a radius of n spacings and room for floor(2 * pi * n) slots, so 6, 12, 18 and so on,
// which keeps neighbours about one spacing apart. Filling stops as soon as RingSlotCount is
// reached.
std::vector<Engine::Vector3> CrowdLeader::ComputeRingSlots(float sideways) {
    if (!IsPositiveFinite(sideways))
        throw Engine::ArgumentOutOfRangeException("spacingSideways",
                                                  "The ring spacing must be a positive number, got " +
                                                      std::to_string(sideways) + ".");
    std::vector<Engine::Vector3> slots;
    slots.reserve(RingSlotCount);
    constexpr float TwoPi = 2.0f * Engine::Mathf::PI;
    for (int ring = 1; static_cast<int>(slots.size()) < RingSlotCount; ++ring) {
        const float radius = sideways * static_cast<float>(ring);
        if (!std::isfinite(radius))
            throw Engine::ArgumentOutOfRangeException(
                "spacingSideways", "The ring spacing " + std::to_string(sideways) + " is too large for " +
                                       std::to_string(RingSlotCount) + " ring slots.");
        const float ratio = std::floor(radius * TwoPi / sideways);
        // An infinite count reads as the smallest 32-bit integer, as a float-to-int conversion gives.
        const int count =
            std::isfinite(ratio) && ratio < static_cast<float>(INT_MAX) ? static_cast<int>(ratio) : INT_MIN;
        // A negative count adds no slots; the loop then moves outward until the radius itself
        // overflows and the check above throws.
        for (int i = 0; i < count && static_cast<int>(slots.size()) < RingSlotCount; ++i) {
            const float angle = TwoPi * static_cast<float>(i) / static_cast<float>(count);
            slots.emplace_back(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
        }
    }
    return slots;
}

void CrowdLeader::SetSpacing(float sideways, float depth, float behind) {
    spacingSideways = sideways;
    spacingDepth = depth;
    distanceBehind = behind;
}

void CrowdLeader::Start() {
    // The rings are laid out from the sideways spacing; a spacing that cannot fill them is rejected
    // before anything else starts.
    std::vector<Engine::Vector3> rings;
    try {
        rings = ComputeRingSlots(spacingSideways);
    } catch (const Engine::ArgumentOutOfRangeException& bad) {
        SetEnabled(false);
        throw Engine::InvalidOperationException("The crowd leader '" + gameObject().name() +
                                                "' is disabled: " + bad.Message());
    }
    InitializeInternal();
    if (auto* zone = GetComponent<DangerZone::ZoneUnit>())
        zone->Initialize();
    UpdateSpeed();
    gridSlots = ComputeGridSlots(maxUnitsInGrid, spacingSideways, spacingDepth, distanceBehind);
    circleSlots = std::move(rings);
    if (factory && leaderUIPrefab) {
        leaderUI = factory->Create(leaderUIPrefab);
        if (UI::LeaderUI* label = leaderUI.Get())
            label->SetLeader(*this);
    }
}

void CrowdLeader::Update() {
    if (UI::LeaderUI* label = leaderUI.Get())
        label->SetActive(Engine::Time::timeScale() > 0.0f);

    // With maxUnitsInGrid at 20, a crowd of 20 uses the grid and one of 21 the rings. A slot
    // number means a different place in each table, so a switch repacks at once.
    const bool gridMode = maxUnitsInGrid >= UnitCount();
    if (gridMode != usingGrid) {
        usingGrid = gridMode;
        Redistribute();
    }
    if (redistributePending) {
        redistributeTimer -= Engine::Time::deltaTime();
        if (redistributeTimer <= 0.0f) {
            redistributePending = false;
            Redistribute();
        }
    }
    PlaceUnits();
}

void CrowdLeader::PlaceUnits() {
    const std::vector<Engine::Vector3>& table = CurrentTable();
    const std::size_t count = std::min(slotToUnit.size(), table.size());
    if (count == 0)
        return;
    const Engine::Transform& self = transform();
    const Engine::Vector3 origin = self.position();
    // Grid offsets turn with the leader. Ring offsets are added in world axes, so a turning leader
    // does not swing the whole circle round.
    const Engine::Vector3 right = usingGrid ? self.right() : Engine::Vector3::Zero();
    const Engine::Vector3 forward = usingGrid ? self.forward() : Engine::Vector3::Zero();
    for (std::size_t slot = 0; slot < count; ++slot) {
        // An empty handle is a free slot. A unit that no longer resolves is skipped below, yet its
        // handle still marks the slot as taken for AssignFreeSlot.
        if (slotToUnit[slot].Handle().IsNull())
            continue;
        CrowdUnit* unit = slotToUnit[slot].Get();
        if (unit == nullptr)
            continue;
        const Engine::Vector3& offset = table[slot];
        const Engine::Vector3 target =
            usingGrid ? origin + right * offset.x + forward * offset.z : origin + offset;
        unit->SetTargetPosition(target, currentSpeed);
    }
}

// Packs members into slots from 0 up in the order they joined: A, gap, C becomes A, C with 2 as
// the next free slot. Members past the end of the table get a number too, but PlaceUnits leaves
// them out.
void CrowdLeader::Redistribute() {
    slotToUnit.clear();
    for (const Engine::Ref<CrowdUnit>& unit : units)
        slotToUnit.emplace_back(unit);
    for (std::size_t i = 0; i < units.size(); ++i)
        memberSlots[units[i]] = static_cast<int>(i);
    firstFreeSlot = units.size();
}

// No free slot lies below firstFreeSlot, so the search can start there. If slot 2 of five is
// vacated, the next unit takes 2 and the following search starts at 3.
void CrowdLeader::AssignFreeSlot(const Engine::Ref<CrowdUnit>& unit) {
    const std::size_t tableSize = CurrentTable().size();
    std::size_t slot = firstFreeSlot;
    while (slot < slotToUnit.size() && slot < tableSize && !slotToUnit[slot].Handle().IsNull())
        ++slot;
    firstFreeSlot = slot;
    // With the table full a new member stays at slot -1 and gets no target until a repack gives it
    // a number within the table.
    if (slot >= tableSize)
        return;
    if (slot >= slotToUnit.size())
        slotToUnit.resize(slot + 1);
    slotToUnit[slot] = Engine::ObjectPointer<CrowdUnit>(unit);
    memberSlots[unit] = static_cast<int>(slot);
    firstFreeSlot = slot + 1;
}

// Returns -1 both for a stranger and for a member still without a slot.
int CrowdLeader::SlotOf(const CrowdUnit& unit) const {
    auto found = memberSlots.find(Engine::Ref<CrowdUnit>(const_cast<CrowdUnit*>(&unit)));
    return found == memberSlots.end() ? -1 : found->second;
}

// Adding a member twice does nothing. The unit is listed before the level event fires, so handlers
// see a level that already includes it.
void CrowdLeader::AddUnit(CrowdUnit& unit) {
    const Engine::Ref<CrowdUnit> member(&unit);
    if (memberSlots.contains(member))
        return;
    units.push_back(member);
    memberSlots.emplace(member, -1);
    unit.SetLeader(this);

    for (const UnitSkinData& entry : UnitSkins()) {
        if (entry.unitType == unit.Type()) {
            unit.InitSkin(entry.mesh);
            break;
        }
    }

    UpdateLevel();
    onLevelChanged.Invoke();
    UpdateSpeed();
    // A handler may have taken the unit out again.
    if (memberSlots.contains(member))
        AssignFreeSlot(member);
    OnUnitAdded(unit);
}

void CrowdLeader::RemoveUnit(CrowdUnit& unit, bool isCaptured) {
    const Engine::Ref<CrowdUnit> member(&unit);
    auto found = memberSlots.find(member);
    if (found == memberSlots.end())
        return;
    // Copied out before the erase, which invalidates the iterator. Erasing the entry this early
    // also makes a nested call for the same unit return at the check above.
    const int slot = found->second;
    memberSlots.erase(found);
    units.erase(std::find(units.begin(), units.end(), member));
    // A unit that already follows another leader keeps it.
    if (unit.Leader() == this)
        unit.SetLeader(nullptr);

    UpdateLevel();
    onLevelChanged.Invoke();
    UpdateSpeed();

    // Handlers have run since the number was read, so the slot is cleared only if it still holds
    // this unit.
    if (slot >= 0 && static_cast<std::size_t>(slot) < slotToUnit.size() &&
        slotToUnit[slot].Handle() == member.Handle()) {
        slotToUnit[slot].Reset();
        firstFreeSlot = std::min(firstFreeSlot, static_cast<std::size_t>(slot));
    }
    // Each removal restarts the delay, so a quick run of losses ends in one repack.
    redistributePending = true;
    redistributeTimer = redistributeDelay;
    OnUnitRemoved(isCaptured);
}

// The leader itself counts as 1: members of weight 1, 1 and 3 give level 6. Members that no longer
// resolve add nothing.
void CrowdLeader::UpdateLevel() {
    int sum = 1;
    for (const Engine::Ref<CrowdUnit>& member : units)
        if (const CrowdUnit* unit = member.Get())
            sum += unit->Weight();
    level = sum;
}

// Must follow a change of level or boost, as PlaceUnits hands out the stored result. Speed 5 with
// slowdown 0.8 and boost 1.5 gives 6.
void CrowdLeader::UpdateSpeed() {
    const float slowdown = settings ? settings->GetSpeedMultiplier(level) : 1.0f;
    currentSpeed = speed * slowdown * speedMultiplier;
}

// The new factor replaces the old one instead of stacking, and it applies before the duration is
// checked, so a refused duration leaves it in force.
void CrowdLeader::SetSpeedMultiplier(float multiplier, float duration) {
    speedMultiplier = multiplier;
    UpdateSpeed();
    const std::optional<int> milliseconds = BoostWaitMilliseconds(duration);
    if (!milliseconds) {
        Engine::Debug::LogError("The crowd leader '" + gameObject().name() + "' cannot time a boost of " +
                                    Engine::Format("{0}", duration) +
                                    " s: a boost lasts zero or more seconds. The speed factor " +
                                    Engine::Format("{0}", multiplier) + " stays until another boost ends.",
                                this);
        return;
    }
    ResetSpeedMultiplierAfter(Engine::Ref<CrowdLeader>(this), *milliseconds, GetCancellationTokenOnDestroy())
        .Forget();
}

std::optional<int> CrowdLeader::BoostWaitMilliseconds(float duration) {
    // Single precision, then truncated: 0.01 s is 10 ms.
    const float milliseconds = duration * 1000.0f;
    if (std::isnan(milliseconds) || milliseconds <= -1.0f)
        return std::nullopt;
    // Past the largest wait (about 24.8 days) a boost simply never ends within a round.
    if (milliseconds >= static_cast<float>(INT_MAX))
        return INT_MAX;
    // As a float INT_MAX rounds up to 2147483648, so what gets here is below that and fits an int.
    // A value such as -0.5 becomes 0.
    return static_cast<int>(milliseconds);
}

Engine::Task<void> CrowdLeader::ResetSpeedMultiplierAfter(Engine::Ref<CrowdLeader> leader, int milliseconds,
                                                          Engine::CancellationToken token) {
    co_await Engine::Delay(milliseconds, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update,
                           token);
    if (CrowdLeader* alive = leader.Get()) {
        alive->speedMultiplier = 1.0f;
        alive->UpdateSpeed();
    }
}

// Puts a CrowdUnit on the leader's own object and gives it skin, settings and type before the
// events fire, so handlers find it set up.
CrowdUnit* CrowdLeader::Demote() {
    CrowdUnit* unit = gameObject().AddComponent<CrowdUnit>();
    unit->SetSkin(skin.Get());
    unit->SetSettings(settings);
    unit->SetType(type);
    onDemoted.Invoke();
    SceneEventCall::InvokeAll(onDemotedCalls);
    HideLabel();
    Defeat();
    return unit;
}

void CrowdLeader::Defeat() {
    onDefeated.Invoke(*this);
    HideLabel();
}

void CrowdLeader::HideLabel() {
    if (UI::LeaderUI* label = leaderUI.Get())
        label->SetActive(false);
}

} // namespace Game::Gameplay
