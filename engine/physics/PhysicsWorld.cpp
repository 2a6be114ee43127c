#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/PresenceEpoch.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr std::uint64_t EmptyCell = ~std::uint64_t{0};
constexpr int CellLimit = 1 << 20;
// A collider covering more cells than this is kept out of the grid and tested against every other.
constexpr std::uint64_t LargeColliderCells = 64;
// A query box covering more cells than this walks every collider instead of the cells.
constexpr std::uint64_t QueryCellLimit = 4096;
// Queries sync colliders added since the last step one by one up to this many, else everything.
constexpr std::size_t PendingSyncLimit = 32;
// A dense grid may have up to this many cells per collider entry.
constexpr std::uint64_t DenseCellsPerEntry = 8;
// Grid cell edge as a multiple of the mean collider size.
constexpr double CellScale = 1.25;

// floor(v) limited to the grid, without a library call.
int CellOf(float v) {
    const float limit = static_cast<float>(CellLimit - 1);
    const float clamped = std::clamp(v, -limit, limit);
    const int truncated = static_cast<int>(clamped);
    return static_cast<float>(truncated) > clamped ? truncated - 1 : truncated;
}

std::uint64_t CellKey(int x, int y, int z) {
    return (static_cast<std::uint64_t>(x + CellLimit) << 42) |
           (static_cast<std::uint64_t>(y + CellLimit) << 21) | static_cast<std::uint64_t>(z + CellLimit);
}

// Bucket of a cell. Cells next to each other along z (the innermost walk over a collider's cells) take
// neighbouring buckets, and so do the cells of colliders standing next to each other, so building and
// reading the grid touch nearby memory; rows along x and y are spread by odd multipliers.
std::uint64_t Place(std::uint64_t key) {
    const std::uint64_t x = key >> 42;
    const std::uint64_t y = (key >> 21) & 0x1FFFFFu;
    const std::uint64_t z = key & 0x1FFFFFu;
    return z + x * 0x9E3779B97F4A7C15ULL + y * 0xC2B2AE3D27D4EB4FULL;
}

std::uint64_t CellCount(const int (&lo)[3], const int (&hi)[3]) {
    return static_cast<std::uint64_t>(hi[0] - lo[0] + 1) * static_cast<std::uint64_t>(hi[1] - lo[1] + 1) *
           static_cast<std::uint64_t>(hi[2] - lo[2] + 1);
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Slab test of a ray against a box; the entry distance (0 when the origin is inside).
bool RayMeetsBox(const Vector3& origin, const Vector3& direction, const Bounds& box, float maxDistance,
                 float* entry) {
    const Vector3 lo = box.Min();
    const Vector3 hi = box.Max();
    float tMin = 0.0f;
    float tMax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        const float o = origin[i];
        const float d = direction[i];
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[i] || o > hi[i])
                return false;
            continue;
        }
        float t1 = (lo[i] - o) / d;
        float t2 = (hi[i] - o) / d;
        if (t1 > t2)
            std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax)
            return false;
    }
    *entry = tMin;
    return true;
}

bool BoxesMeet(const Vector3& loA, const Vector3& hiA, const Vector3& loB, const Vector3& hiB) {
    return loA.x <= hiB.x && hiA.x >= loB.x && loA.y <= hiB.y && hiA.y >= loB.y && loA.z <= hiB.z &&
           hiA.z >= loB.z;
}

std::uint64_t ComponentsSignature(const GameObject& object) {
    // Components are only appended or removed. After any addition the last component is a new one, and a
    // new one never takes the address of one removed meanwhile (removed components stay in memory until
    // the frame after); removals alone change the count. So count and last address tell a changed list.
    const auto& components = object.components();
    const auto last = components.empty() ? 0 : reinterpret_cast<std::uintptr_t>(components.back().get());
    return (static_cast<std::uint64_t>(last) * 0x100000001b3ULL) ^ components.size();
}

bool SameHierarchy(const Transform* a, const Transform* b) {
    return a == b || a->IsChildOf(*b) || b->IsChildOf(*a);
}

} // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    // Never destroyed: colliders may be freed during static destruction.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

void PhysicsWorld::AttachToRuntime() {
    if (attached_ || EngineRuntime::Current() == nullptr)
        return;
    attached_ = true;
    system_ = PlayerLoop::AddSystem(PlayerLoopTiming::FixedUpdate, Physics::PlayerLoopOrder, [] {
        PhysicsWorld& world = Instance();
        if (world.autoSimulation)
            world.Step();
    });
    EngineRuntime::AtShutdown([] { Instance().ResetForShutdown(); });
}

void PhysicsWorld::ResetForShutdown() {
    for (Proxy& proxy : proxies_)
        if (proxy.collider != nullptr)
            proxy.collider->worldRun_ = 0;
    proxies_ = std::vector<Proxy>();
    order_ = {};
    freeSlots_ = {};
    releasedSlots_ = {};
    removedSinceSync_ = 0;
    nextId_ = 1;
    ++run_;
    stamp_ = 0;
    syncedEpoch_ = ~std::uint64_t{0};
    syncedLayers_ = ~std::uint64_t{0};
    layerMatrixChanged_ = false;
    syncedArrivals_ = ~std::uint64_t{0};
    syncedPoses_ = ~std::uint64_t{0};
    shapesChanged_ = false;
    gridBuilt_ = false;
    gridRebuilt_ = false;
    changed_ = {};
    foundPairs_ = {};
    sortedPairs_ = {};
    firstCounts_ = {};
    attached_ = false;
    inCallbacks_ = false;
    system_.Dispose();
    ignoredLayers_ = {};
    autoSimulation = true;
    autoSyncTransforms = false;
    queriesHitTriggers = true;
    cellSize_ = 1.0f;
    inverseCellSize_ = 1.0f;
    buckets_ = {};
    touched_ = {};
    itemBuckets_ = {};
    gridItems_ = {};
    cellSlots_ = {};
    cellMask_ = 0;
    dense_ = false;
    largeSlots_ = {};
    solids_ = {};
    unbinned_ = {};
    pairs_ = {};
    newPairs_ = {};
    enters_ = {};
    stays_ = {};
    exits_ = {};
    hits_ = {};
}

void PhysicsWorld::Add(Collider& collider) {
    AttachToRuntime();
    std::uint32_t slot = 0;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        proxies_[slot] = Proxy{};
    } else {
        slot = static_cast<std::uint32_t>(proxies_.size());
        proxies_.emplace_back();
        changed_.push_back(0);
    }
    changed_[slot] = 1;
    Proxy& proxy = proxies_[slot];
    proxy.collider = &collider;
    proxy.handle = collider.Handle();
    proxy.id = nextId_++;
    collider.creationId_ = proxy.id;
    collider.worldSlot_ = slot;
    collider.worldRun_ = run_;
    order_.push_back(slot);
    unbinned_.push_back(slot);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.worldRun_ != run_ || collider.worldSlot_ >= proxies_.size())
        return;
    Proxy& proxy = proxies_[collider.worldSlot_];
    if (proxy.collider != &collider)
        return;
    proxy.collider = nullptr;
    proxy.inWorld = false;
    proxy.presentAt = ~std::uint64_t{0};
    collider.worldRun_ = 0;
    // The slot is reused only after the next grid build, so no cell still names it by then.
    releasedSlots_.push_back(collider.worldSlot_);
    changed_[collider.worldSlot_] = 1;
    ++removedSinceSync_;
}

void PhysicsWorld::NoteLeft(Collider& collider) {
    PresenceEpoch::Advance();
    if (collider.worldRun_ == run_)
        ++collider.presence_;
}

void PhysicsWorld::NoteShapeChanged(Collider& collider) {
    if (collider.worldRun_ == run_ && collider.worldSlot_ < proxies_.size() &&
        proxies_[collider.worldSlot_].collider == &collider) {
        proxies_[collider.worldSlot_].shapeCurrent = false;
        shapesChanged_ = true;
    }
}

void PhysicsWorld::NoteReturned(Collider& collider) {
    if (collider.worldRun_ == run_)
        unbinned_.push_back(collider.worldSlot_);
}

void PhysicsWorld::SetIgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31)
        throw ArgumentOutOfRangeException("layer1", "A layer is a number from 0 to 31.");
    if (layer2 < 0 || layer2 > 31)
        throw ArgumentOutOfRangeException("layer2", "A layer is a number from 0 to 31.");
    AttachToRuntime();
    const std::uint32_t bit1 = 1u << layer1;
    const std::uint32_t bit2 = 1u << layer2;
    if (ignore) {
        ignoredLayers_[layer1] |= bit2;
        ignoredLayers_[layer2] |= bit1;
    } else {
        ignoredLayers_[layer1] &= ~bit2;
        ignoredLayers_[layer2] &= ~bit1;
    }
    layerMatrixChanged_ = true;
}

bool PhysicsWorld::IgnoresLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31)
        throw ArgumentOutOfRangeException("layer1", "A layer is a number from 0 to 31.");
    if (layer2 < 0 || layer2 > 31)
        throw ArgumentOutOfRangeException("layer2", "A layer is a number from 0 to 31.");
    return (ignoredLayers_[layer1] >> layer2) & 1u;
}

bool PhysicsWorld::IsPresent(const Proxy& proxy) const {
    const Collider* collider = proxy.collider;
    // The collider clears its proxy as it is destroyed, so a non-null one can be read; a disabled one is
    // told without the registry.
    return collider != nullptr && collider->enabled() && ObjectRegistry::Resolve(proxy.handle) == collider &&
           collider->gameObject().activeInHierarchy();
}

bool PhysicsWorld::SyncProxy(std::uint32_t slot, bool presenceKnown) {
    Proxy& proxy = proxies_[slot];
    // Nothing left play and neither its transform nor its settings changed: what the last sync read
    // stands. Decided from the proxy's second cache line and the transform alone.
    if (presenceKnown && proxy.inWorld && proxy.shapeCurrent &&
        proxy.transform->worldChanges() == proxy.poseChanges)
        return false;
    // Nothing has left play since the last sync: a collider in the world then is in it still.
    if (!(presenceKnown && proxy.inWorld) && !IsPresent(proxy)) {
        if (!proxy.inWorld)
            return false;
        ++proxy.collider->presence_;
        proxy.presentAt = ~std::uint64_t{0};
        proxy.inWorld = false;
        changed_[slot] = 1;
        return true;
    }
    Collider& collider = *proxy.collider;
    // Neither its transform nor its settings changed, nor did it leave and come back: what the last
    // sync read stands.
    if (proxy.inWorld && proxy.shapeCurrent && proxy.transform->worldChanges() == proxy.poseChanges &&
        (presenceKnown || proxy.presence == collider.presence_))
        return false;
    const bool settingsCurrent = proxy.shapeCurrent;
    const Transform& transform = collider.transform();
    const Matrix4x4 localToWorld = transform.localToWorldMatrix();
    proxy.poseChanges = transform.worldChanges();
    proxy.shapeCurrent = true;
    proxy.shape = collider.ComputeWorldShape(localToWorld);
    proxy.lo = proxy.shape.aabb.Min();
    proxy.hi = proxy.shape.aabb.Max();
    // A NaN or infinite pose (from a broken transform or file) keeps the collider out of the world.
    const bool present = Finite(proxy.lo) && Finite(proxy.hi);
    proxy.transform = &transform;
    const Transform* top = proxy.transform;
    while (top->parent() != nullptr)
        top = top->parent();
    proxy.root = top;
    proxy.presence = collider.presence_;
    // Only the pose changed: the layer, the trigger flag and the script list are as the last sync read
    // them (a change to any of those clears shapeCurrent).
    if (!settingsCurrent) {
        proxy.layer = static_cast<std::uint8_t>(collider.gameObject().layer());
        proxy.trigger = collider.isTrigger();
        proxy.solid = !proxy.trigger && collider.BlocksControllers();
        // Listed on the collider's first sync rather than on its first contact, so that contacts
        // starting later in a steady world allocate nothing.
        if (proxy.receiverCount == 0)
            RefreshReceivers(proxy);
    }
    if (proxy.inWorld && !present) {
        ++collider.presence_;
        proxy.presentAt = ~std::uint64_t{0};
    }
    const bool wasInWorld = proxy.inWorld;
    proxy.inWorld = present;
    if (!present && !wasInWorld)
        return false;
    changed_[slot] = 1;
    return true;
}

void PhysicsWorld::SyncAll() {
    AttachToRuntime();
    // Colliders added or enabled since, and every collider once a layer or the layer matrix changed,
    // are read afresh.
    const bool layersChanged = PresenceEpoch::LayersCurrent() != syncedLayers_ || layerMatrixChanged_;
    syncedLayers_ = PresenceEpoch::LayersCurrent();
    layerMatrixChanged_ = false;
    if (layersChanged)
        for (std::uint32_t slot : order_)
            proxies_[slot].shapeCurrent = false;
    for (std::uint32_t slot : unbinned_)
        proxies_[slot].shapeCurrent = false;
    const bool presenceKnown = PresenceEpoch::Current() == syncedEpoch_;
    // Nothing moved, came into play, left it or was reshaped since the last sync: every collider
    // stands as that sync read it, and the grid with it.
    const bool still = presenceKnown && gridBuilt_ && !layersChanged && unbinned_.empty() &&
                       removedSinceSync_ == 0 && !shapesChanged_ &&
                       PresenceEpoch::ArrivalsCurrent() == syncedArrivals_ &&
                       Transform::AnyWorldChanges() == syncedPoses_;
    shapesChanged_ = false;
    syncedArrivals_ = PresenceEpoch::ArrivalsCurrent();
    syncedPoses_ = Transform::AnyWorldChanges();
    if (still)
        return;
    bool changed = !unbinned_.empty() || removedSinceSync_ > 0 || !gridBuilt_;
    if (removedSinceSync_ > 0) {
        order_.erase(
            std::remove_if(order_.begin(), order_.end(),
                           [this](std::uint32_t slot) { return proxies_[slot].collider == nullptr; }),
            order_.end());
        freeSlots_.insert(freeSlots_.end(), releasedSlots_.begin(), releasedSlots_.end());
        releasedSlots_.clear();
        removedSinceSync_ = 0;
    }
    sizesTotal_ = 0.0;
    sizesCounted_ = 0;
    for (std::uint32_t rank = 0; rank < order_.size(); ++rank) {
        Proxy& proxy = proxies_[order_[rank]];
        proxy.rank = rank;
        changed |= SyncProxy(order_[rank], presenceKnown);
        if (proxy.inWorld) {
            const Vector3 size = proxy.hi - proxy.lo;
            sizesTotal_ += std::max({size.x, size.y, size.z});
            ++sizesCounted_;
        }
    }
    syncedEpoch_ = PresenceEpoch::Current();
    // An unchanged world keeps its grid.
    if (changed)
        BuildGrid();
    gridBuilt_ = true;
    unbinned_.clear();
}

void PhysicsWorld::CellRange(const Bounds& box, int (&lo)[3], int (&hi)[3]) const {
    CellRange(box.Min(), box.Max(), lo, hi);
}

void PhysicsWorld::CellRange(const Vector3& min, const Vector3& max, int (&lo)[3], int (&hi)[3]) const {
    // Any monotonic mapping keeps overlapping boxes in a shared cell, so one multiplication will do.
    lo[0] = CellOf(min.x * inverseCellSize_);
    lo[1] = CellOf(min.y * inverseCellSize_);
    lo[2] = CellOf(min.z * inverseCellSize_);
    hi[0] = CellOf(max.x * inverseCellSize_);
    hi[1] = CellOf(max.y * inverseCellSize_);
    hi[2] = CellOf(max.z * inverseCellSize_);
}

std::int64_t PhysicsWorld::FindCell(int x, int y, int z) const {
    if (buckets_.empty())
        return -1;
    if (dense_) {
        const int c[3] = {x - gridLo_[0], y - gridLo_[1], z - gridLo_[2]};
        for (int i = 0; i < 3; ++i)
            if (c[i] < 0 || c[i] >= gridSize_[i])
                return -1;
        return DenseCell(x, y, z);
    }
    const std::uint64_t key = CellKey(x, y, z);
    for (std::uint64_t at = Place(key) & cellMask_;; at = (at + 1) & cellMask_) {
        if (buckets_[at].key == key)
            return static_cast<std::int64_t>(at);
        if (buckets_[at].key == EmptyCell)
            return -1;
    }
}

void PhysicsWorld::BuildGrid() {
    gridRebuilt_ = true;
    // Cells about the mean collider size (summed by the sync) keep most colliders in one to eight cells.
    cellSize_ = sizesCounted_ > 0 ? static_cast<float>(std::clamp(
                                        CellScale * sizesTotal_ / static_cast<double>(sizesCounted_), 0.01, 1e4))
                                  : 1.0f;
    inverseCellSize_ = 1.0f / cellSize_;

    largeSlots_.clear();
    solids_.clear();
    gridItems_.clear();
    std::size_t entries = 0;
    int lo[3] = {CellLimit, CellLimit, CellLimit};
    int hi[3] = {-CellLimit, -CellLimit, -CellLimit};
    for (std::uint32_t slot : order_) {
        Proxy& proxy = proxies_[slot];
        proxy.binned = false;
        proxy.large = false;
        if (!proxy.inWorld)
            continue;
        if (proxy.solid)
            solids_.push_back({proxy.lo, proxy.hi, slot});
        GridItem item;
        CellRange(proxy.lo, proxy.hi, item.entry.cellMin, item.cellMax);
        const std::uint64_t cells = CellCount(item.entry.cellMin, item.cellMax);
        if (cells > LargeColliderCells) {
            proxy.large = true;
            largeSlots_.push_back(slot);
            continue;
        }
        proxy.binned = true;
        entries += cells;
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], item.entry.cellMin[i]);
            hi[i] = std::max(hi[i], item.cellMax[i]);
        }
        item.entry.lo = proxy.lo;
        item.entry.hi = proxy.hi;
        item.entry.slot = slot;
        item.trigger = proxy.trigger;
        item.unchanged = changed_[slot] == 0;
        gridItems_.push_back(item);
    }

    // Colliders packed closely enough get a dense grid over their box (a cell's place is its
    // coordinates), others the hashed table.
    std::uint64_t span = entries > 0 ? 1 : 0;
    for (int i = 0; i < 3 && entries > 0; ++i) {
        gridLo_[i] = lo[i];
        gridSize_[i] = hi[i] - lo[i] + 1;
        span *= static_cast<std::uint64_t>(gridSize_[i]);
    }
    dense_ = entries > 0 && span <= std::max<std::uint64_t>(DenseCellsPerEntry * entries, 1024);
    std::size_t capacity = 16;
    while (capacity < entries * 2)
        capacity *= 2;
    if (dense_ ? span <= buckets_.size() : capacity == buckets_.size()) {
        // The table of the last build will do: only the cells it used need clearing.
        for (std::uint32_t at : touched_)
            buckets_[at] = Bucket{};
    } else {
        // A dense grid is given room to grow by half, so that crowds spreading out do not allocate
        // every step.
        const std::size_t grown = static_cast<std::size_t>(span + span / 2);
        buckets_.assign(dense_ ? grown : capacity, Bucket{});
    }
    cellMask_ = capacity - 1;
    // Sized for the most they can hold, so that counting writes without growing.
    touched_.resize(entries);
    itemBuckets_.resize(entries);
    touchedCount_ = 0;
    std::uint32_t listed = 0;
    for (GridItem& item : gridItems_)
        listed = dense_ ? CountCells<true>(item, listed) : CountCells<false>(item, listed);
    touched_.resize(touchedCount_);
    std::uint32_t running = 0;
    for (std::uint32_t at : touched_) {
        buckets_[at].start = running;
        running += buckets_[at].count;
    }
    cellSlots_.resize(running);
    // Filled in creation order: every cell lists its triggers, then its other colliders, by creation id.
    // The cells of each collider were listed in that order by the count above.
    const std::uint32_t* next = itemBuckets_.data();
    for (const GridItem& item : gridItems_) {
        const std::uint32_t* end = next + item.cells;
        for (; next != end; ++next) {
            Bucket& bucket = buckets_[*next];
            if (item.trigger)
                cellSlots_[bucket.start + bucket.filledTriggers++] = item.entry;
            else
                cellSlots_[bucket.start + bucket.triggers + bucket.filledSolids++] = item.entry;
        }
    }
}

template <bool Dense>
std::uint32_t PhysicsWorld::CountCells(GridItem& item, std::uint32_t listed) {
    const std::uint32_t trigger = item.trigger ? 1 : 0;
    const std::uint32_t unchanged = item.unchanged ? 1 : 0;
    const int* lo = item.entry.cellMin;
    const int* hi = item.cellMax;
    std::uint32_t* out = itemBuckets_.data() + listed;
    std::uint32_t* const first = out;
    for (int x = lo[0]; x <= hi[0]; ++x)
        for (int y = lo[1]; y <= hi[1]; ++y) {
            // Along z the dense grid's cells are neighbours: one index computed per row.
            const std::int64_t row = Dense ? DenseCell(x, y, lo[2]) : 0;
            for (int z = lo[2]; z <= hi[2]; ++z) {
                const std::uint32_t at =
                    Dense ? static_cast<std::uint32_t>(row + (z - lo[2])) : HashedCell(x, y, z);
                Bucket& bucket = buckets_[at];
                if (bucket.count == 0) {
                    touched_[touchedCount_++] = at;
                    bucket.cell[0] = x;
                    bucket.cell[1] = y;
                    bucket.cell[2] = z;
                }
                ++bucket.count;
                bucket.triggers += trigger;
                bucket.unchanged += unchanged;
                *out++ = at;
            }
        }
    item.cells = static_cast<std::uint32_t>(out - first);
    return listed + item.cells;
}

std::uint32_t PhysicsWorld::HashedCell(int x, int y, int z) {
    const std::uint64_t key = CellKey(x, y, z);
    std::uint64_t at = Place(key) & cellMask_;
    while (buckets_[at].key != EmptyCell && buckets_[at].key != key)
        at = (at + 1) & cellMask_;
    buckets_[at].key = key;
    return static_cast<std::uint32_t>(at);
}

template <class Visit>
void PhysicsWorld::ForEachCandidate(const Bounds& box, Visit&& visit) {
    const std::uint32_t stamp = ++stamp_;
    auto once = [&](std::uint32_t slot) {
        Proxy& proxy = proxies_[slot];
        if (proxy.stamp == stamp)
            return;
        proxy.stamp = stamp;
        visit(slot);
    };
    int lo[3];
    int hi[3];
    CellRange(box, lo, hi);
    if (CellCount(lo, hi) > QueryCellLimit) {
        for (std::uint32_t slot : order_)
            if (proxies_[slot].binned)
                once(slot);
    } else {
        for (int x = lo[0]; x <= hi[0]; ++x)
            for (int y = lo[1]; y <= hi[1]; ++y)
                for (int z = lo[2]; z <= hi[2]; ++z) {
                    const std::int64_t at = FindCell(x, y, z);
                    if (at < 0)
                        continue;
                    const Bucket& bucket = buckets_[static_cast<std::size_t>(at)];
                    const std::uint32_t start = bucket.start;
                    const std::uint32_t count = bucket.count;
                    for (std::uint32_t k = 0; k < count; ++k)
                        once(cellSlots_[start + k].slot);
                }
    }
    for (std::uint32_t slot : largeSlots_)
        once(slot);
    for (std::uint32_t slot : unbinned_)
        once(slot);
}

bool PhysicsWorld::MayMeet(const Proxy& a, const Proxy& b) const {
    return (a.trigger || b.trigger) && ((ignoredLayers_[a.layer] >> b.layer) & 1u) == 0;
}

bool PhysicsWorld::FindPairs() {
    // Two colliders that have not changed since the last search overlap as they did then: their pairs
    // carry over (in order), and only pairs with a changed collider are searched.
    foundPairs_.clear();
    // A grid kept from an earlier step means nothing changed since: every pair carries over as it is.
    if (!gridRebuilt_)
        return true;
    gridRebuilt_ = false;
    for (std::uint32_t at : touched_)
        SearchCell(buckets_[at]);
    SearchLargePairs();
    SortFoundPairs();
    // The carried pairs and the found ones never share a pair: merged in one pass.
    newPairs_.clear();
    auto next = sortedPairs_.begin();
    for (const Pair& pair : pairs_) {
        if (changed_[pair.a] != 0 || changed_[pair.b] != 0)
            continue;
        for (; next != sortedPairs_.end() && PairBefore(*next, pair); ++next)
            newPairs_.push_back(*next);
        newPairs_.push_back(pair);
    }
    newPairs_.insert(newPairs_.end(), next, sortedPairs_.end());
    std::fill(changed_.begin(), changed_.end(), std::uint8_t{0});
    return false;
}

void PhysicsWorld::SearchCell(const Bucket& cell) {
    if (cell.triggers == 0 || cell.unchanged == cell.count)
        return;
    const CellEntry* entries = cellSlots_.data() + cell.start;
    const std::uint8_t* changed = changed_.data();
    const int cx = cell.cell[0];
    const int cy = cell.cell[1];
    const int cz = cell.cell[2];
    // Every pair with a trigger in it: each trigger with the entries after it (the later triggers, then
    // the others). A pair sharing several cells is taken in the one holding the low corner of the two
    // boxes' overlap, the one cell both always share.
    const bool allChanged = cell.unchanged == 0;
    for (std::uint32_t i = 0; i < cell.triggers; ++i) {
        const CellEntry a = entries[i];
        const bool aChanged = allChanged || changed[a.slot] != 0;
        for (std::uint32_t j = i + 1; j < cell.count; ++j) {
            const CellEntry& b = entries[j];
            if (BoxesMeet(a.lo, a.hi, b.lo, b.hi) && (aChanged || changed[b.slot] != 0) &&
                std::max(a.cellMin[0], b.cellMin[0]) == cx && std::max(a.cellMin[1], b.cellMin[1]) == cy &&
                std::max(a.cellMin[2], b.cellMin[2]) == cz)
                TestPair(a.slot, b.slot);
        }
    }
}

void PhysicsWorld::SearchLargePairs() {
    bool anyUnchanged = false;
    for (std::uint32_t slotL : largeSlots_) {
        if (changed_[slotL] == 0) {
            anyUnchanged = true;
            continue;
        }
        // A large collider that changed is tested against every other; a pair of two such is taken
        // from the side made first.
        const Proxy& large = proxies_[slotL];
        for (const GridItem& item : gridItems_)
            if ((large.trigger || item.trigger) && BoxesMeet(large.lo, large.hi, item.entry.lo, item.entry.hi))
                TestPair(slotL, item.entry.slot);
        for (std::uint32_t slotB : largeSlots_) {
            const Proxy& b = proxies_[slotB];
            if (slotB == slotL || (changed_[slotB] != 0 && b.id < large.id))
                continue;
            if ((large.trigger || b.trigger) && BoxesMeet(large.lo, large.hi, b.lo, b.hi))
                TestPair(slotL, slotB);
        }
    }
    if (!anyUnchanged)
        return;
    // The binned colliders that changed against the large ones that stayed.
    for (std::uint32_t slotL : largeSlots_) {
        if (changed_[slotL] != 0)
            continue;
        const Proxy& large = proxies_[slotL];
        const Vector3 lo = large.lo;
        const Vector3 hi = large.hi;
        for (const GridItem& item : gridItems_)
            if (!item.unchanged && (large.trigger || item.trigger) && BoxesMeet(lo, hi, item.entry.lo, item.entry.hi))
                TestPair(slotL, item.entry.slot);
    }
}

void PhysicsWorld::TestPair(std::uint32_t slotX, std::uint32_t slotY) {
    // The collider made first is the pair's first, and the exact test takes them in that order.
    const bool xFirst = proxies_[slotX].id < proxies_[slotY].id;
    const std::uint32_t slotA = xFirst ? slotX : slotY;
    const std::uint32_t slotB = xFirst ? slotY : slotX;
    const Proxy& first = proxies_[slotA];
    const Proxy& second = proxies_[slotB];
    // The hierarchy test first: a unit's trigger always overlaps the unit's own body.
    if (!MayMeet(first, second) ||
        (first.root == second.root && SameHierarchy(first.transform, second.transform)) ||
        !ShapeGeometry::Overlap(first.shape, second.shape))
        return;
    Pair pair;
    pair.a = slotA;
    pair.b = slotB;
    pair.idA = first.id;
    pair.idB = second.id;
    pair.presenceA = first.presence;
    pair.presenceB = second.presence;
    foundPairs_.push_back(pair);
}

void PhysicsWorld::SortFoundPairs() {
    // Into pair order in linear time: counted by the rank of the first collider in creation order, then
    // each first collider's few partners put in order of their ids.
    firstCounts_.assign(order_.size() + 1, 0);
    for (const Pair& pair : foundPairs_)
        ++firstCounts_[proxies_[pair.a].rank + 1];
    for (std::size_t i = 1; i < firstCounts_.size(); ++i)
        firstCounts_[i] += firstCounts_[i - 1];
    sortedPairs_.resize(foundPairs_.size());
    for (const Pair& pair : foundPairs_)
        sortedPairs_[firstCounts_[proxies_[pair.a].rank]++] = pair;
    for (std::size_t i = 1; i < sortedPairs_.size(); ++i)
        for (std::size_t k = i; k > 0 && PairBefore(sortedPairs_[k], sortedPairs_[k - 1]); --k)
            std::swap(sortedPairs_[k], sortedPairs_[k - 1]);
}

bool PhysicsWorld::StillInWorld(std::uint32_t slot, std::uint64_t id, std::uint32_t presence) {
    if (slot >= proxies_.size())
        return false;
    Proxy& proxy = proxies_[slot];
    if (proxy.id != id)
        return false;
    // Found present, with the presence its sync read, while nothing has left play since: it still is.
    const std::uint64_t epoch = PresenceEpoch::Current();
    if (proxy.presentAt != epoch) {
        if (!IsPresent(proxy))
            return false;
        if (proxy.collider->presence_ != proxy.presence)
            return proxy.collider->presence_ == presence;
        proxy.presentAt = epoch;
    }
    return proxy.presence == presence;
}

void PhysicsWorld::Step() {
    if (inCallbacks_)
        throw InvalidOperationException("The physics world cannot step inside a trigger callback.");
    SyncAll();
    // Nothing changed since the last step: every pair goes on as a Stay, read from pairs_ as it stands.
    const bool allCarried = FindPairs();
    enters_.clear();
    stays_.clear();
    exits_.clear();
    if (!allCarried) {
        ListEvents();
        pairs_.swap(newPairs_);
    }
    // Every pair listed is in the world now; while nothing leaves, the callbacks need not look again.
    listedEpoch_ = PresenceEpoch::Current();

    struct CallbackScope {
        bool& flag;
        explicit CallbackScope(bool& f) : flag(f) { flag = true; }
        ~CallbackScope() { flag = false; }
    } scope(inCallbacks_);
    // All Enters, then all Stays, then all Exits. Callbacks cannot step the world, so the lists stay put.
    for (const Pair& pair : enters_)
        Deliver(EventKind::Enter, pair);
    for (const Pair& pair : allCarried ? pairs_ : stays_)
        Deliver(EventKind::Stay, pair);
    for (const Pair& pair : exits_)
        Deliver(EventKind::Exit, pair);
}

void PhysicsWorld::ListEvents() {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < pairs_.size() || j < newPairs_.size()) {
        if (j == newPairs_.size() || (i < pairs_.size() && PairBefore(pairs_[i], newPairs_[j]))) {
            const Pair& old = pairs_[i++];
            if (StillInWorld(old.a, old.idA, old.presenceA) && StillInWorld(old.b, old.idB, old.presenceB))
                exits_.push_back(old);
        } else if (i == pairs_.size() || PairBefore(newPairs_[j], pairs_[i])) {
            enters_.push_back(newPairs_[j++]);
        } else {
            const Pair& old = pairs_[i++];
            const Pair& now = newPairs_[j++];
            const bool continued = old.presenceA == now.presenceA && old.presenceB == now.presenceB;
            (continued ? stays_ : enters_).push_back(now);
        }
    }
}

void PhysicsWorld::Deliver(EventKind kind, const Pair& pair) {
    const int called = QuickSide(kind, pair, true, true);
    if (called >= 0)
        QuickSide(kind, pair, false, called > 0);
}

int PhysicsWorld::QuickSide(EventKind kind, const Pair& pair, bool firstSide, bool verify) {
    // The common case without any look-up: nothing has left play since the events were listed, and the
    // side's list of scripts is current and trusted. Everything else takes DeliverSide.
    const Proxy& self = proxies_[firstSide ? pair.a : pair.b];
    const std::uint64_t epoch = PresenceEpoch::Current();
    if (epoch != listedEpoch_ || self.receiversEpoch != PresenceEpoch::ComponentsCurrent() ||
        self.receiverCount != 1 || self.receiversPresence != epoch)
        return DeliverSide(kind, pair, firstSide, verify);
    MonoBehaviour* behaviour = self.firstReceiver.behaviour;
    if (behaviour == nullptr || !behaviour->awakeCalled())
        return 0;
    Call(*behaviour, kind, *proxies_[firstSide ? pair.b : pair.a].collider);
    return 1;
}

void PhysicsWorld::RefreshReceivers(Proxy& proxy) {
    // No component added or removed anywhere since the last look: the list stands, unread.
    const std::uint64_t epoch = PresenceEpoch::ComponentsCurrent();
    if (epoch == proxy.receiversEpoch && proxy.receiverCount > 0)
        return;
    proxy.receiversEpoch = epoch;
    const GameObject& object = proxy.collider->gameObject();
    const std::uint64_t signature = ComponentsSignature(object);
    if (signature == proxy.componentsSignature && proxy.receiverCount > 0)
        return;
    proxy.componentsSignature = signature;
    proxy.firstReceiver = {};
    proxy.receiverCount = 0;
    if (proxy.moreReceivers)
        proxy.moreReceivers->clear();
    for (const auto& component : object.components()) {
        auto* behaviour = dynamic_cast<MonoBehaviour*>(component.get());
        if (behaviour == nullptr)
            continue;
        const Receiver receiver{behaviour, behaviour->Handle()};
        if (proxy.receiverCount++ == 0) {
            proxy.firstReceiver = receiver;
            continue;
        }
        if (!proxy.moreReceivers)
            proxy.moreReceivers = std::make_unique<std::vector<Receiver>>();
        proxy.moreReceivers->push_back(receiver);
    }
    proxy.receiversPresence = PresenceEpoch::Current();
    // An object without scripts keeps one empty entry, so that the signature check above is enough.
    proxy.receiverCount = std::max<std::uint32_t>(proxy.receiverCount, 1);
}

int PhysicsWorld::DeliverSide(EventKind kind, const Pair& pair, bool firstSide, bool verify) {
    // While nothing has left play since the events were listed, every pair is still in the world.
    auto unchanged = [this] {
        return PresenceEpoch::Current() == listedEpoch_;
    };
    if (verify && !unchanged() &&
        (!StillInWorld(pair.a, pair.idA, pair.presenceA) || !StillInWorld(pair.b, pair.idB, pair.presenceB)))
        return -1;
    const std::uint32_t self = firstSide ? pair.a : pair.b;
    {
        Proxy& proxy = proxies_[self];
        if (proxy.receiversEpoch != PresenceEpoch::ComponentsCurrent() || proxy.receiverCount == 0)
            RefreshReceivers(proxy);
        // An object without scripts.
        if (proxy.firstReceiver.behaviour == nullptr)
            return 0;
    }
    const Proxy& otherProxy = proxies_[firstSide ? pair.b : pair.a];
    Collider* other = otherProxy.collider;
    const ObjectHandle otherHandle = otherProxy.handle;
    int called = 0;
    const std::uint64_t startEpoch = PresenceEpoch::Current();
    bool allAlive = true;
    // Read through the table at each turn: scripts may add colliders, which can move the table. The list
    // itself is only ever rebuilt by RefreshReceivers above, never during the callbacks.
    for (std::uint32_t k = 0; k < proxies_[self].receiverCount; ++k) {
        const Proxy& proxy = proxies_[self];
        const Receiver receiver = proxy.ReceiverAt(k);
        // Every script of the list was found registered when nothing had left play since: it still is.
        const bool alive = proxy.receiversPresence == PresenceEpoch::Current() ||
                           ObjectRegistry::Resolve(receiver.handle) == receiver.behaviour;
        allAlive = allAlive && alive;
        if (!alive || !receiver.behaviour->awakeCalled())
            continue;
        if (!unchanged() && ObjectRegistry::Resolve(otherHandle) != other)
            return -1;
        ++called;
        Call(*receiver.behaviour, kind, *other);
    }
    // All found registered while nothing left play: the next events may trust the list again.
    if (allAlive && PresenceEpoch::Current() == startEpoch)
        proxies_[self].receiversPresence = startEpoch;
    return called;
}

void PhysicsWorld::Call(MonoBehaviour& behaviour, EventKind kind, Collider& other) {
    // A throwing script is logged like any hook and does not stop the step.
    try {
        switch (kind) {
        case EventKind::Enter:
            behaviour.OnTriggerEnter(other);
            break;
        case EventKind::Stay:
            behaviour.OnTriggerStay(other);
            break;
        case EventKind::Exit:
            behaviour.OnTriggerExit(other);
            break;
        }
    } catch (...) {
        Debug::LogException(std::current_exception(), &behaviour);
    }
}

void PhysicsWorld::PrepareQuery() {
    AttachToRuntime();
    if (autoSyncTransforms || unbinned_.size() > PendingSyncLimit) {
        SyncAll();
        return;
    }
    for (std::uint32_t slot : unbinned_)
        if (proxies_[slot].collider != nullptr)
            SyncProxy(slot, false);
}

bool PhysicsWorld::Accepts(const Proxy& proxy, int layerMask, QueryTriggerInteraction interaction) const {
    if (!proxy.inWorld || !IsPresent(proxy))
        return false;
    const Collider& collider = *proxy.collider;
    if (((static_cast<std::uint32_t>(layerMask) >> collider.gameObject().layer()) & 1u) == 0)
        return false;
    const bool hitTriggers = interaction == QueryTriggerInteraction::Collide ||
                             (interaction == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    return hitTriggers || !collider.isTrigger();
}

int PhysicsWorld::OverlapSphere(const Vector3& position, float radius, std::span<Collider*> results,
                                int layerMask, QueryTriggerInteraction interaction, std::size_t* found) {
    if (!Finite(position))
        throw ArgumentException("OverlapSphere needs a finite position.", "position");
    if (!std::isfinite(radius) || radius < 0.0f)
        throw ArgumentException("OverlapSphere needs a finite radius of at least 0.", "radius");
    PrepareQuery();
    const ColliderShape sphere = ColliderShape::Sphere(position, radius);
    hits_.clear();
    ForEachCandidate(sphere.aabb, [&](std::uint32_t slot) {
        const Proxy& proxy = proxies_[slot];
        if (proxy.inWorld && BoxesMeet(proxy.lo, proxy.hi, sphere.aabb.Min(), sphere.aabb.Max()) &&
            Accepts(proxy, layerMask, interaction) && ShapeGeometry::Overlap(sphere, proxy.shape))
            hits_.push_back(slot);
    });
    std::sort(hits_.begin(), hits_.end(),
              [this](std::uint32_t l, std::uint32_t r) { return proxies_[l].id < proxies_[r].id; });
    const std::size_t count = std::min(hits_.size(), results.size());
    for (std::size_t k = 0; k < count; ++k)
        results[k] = proxies_[hits_[k]].collider;
    if (found != nullptr)
        *found = hits_.size();
    return static_cast<int>(count);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction interaction, RaycastHit* hit) {
    if (!Finite(origin) || !Finite(direction))
        throw ArgumentException("Raycast needs a finite origin and direction.");
    if (std::isnan(maxDistance))
        throw ArgumentException("Raycast needs a maximum distance that is a number.", "maxDistance");
    if (direction.SqrMagnitude() < 0.5f || maxDistance < 0.0f)
        return false;
    PrepareQuery();
    float best = maxDistance;
    const Proxy* bestProxy = nullptr;
    Vector3 bestNormal;
    for (std::uint32_t slot : order_) {
        const Proxy& proxy = proxies_[slot];
        float entry = 0.0f;
        if (!proxy.inWorld || !RayMeetsBox(origin, direction, proxy.shape.aabb, best, &entry))
            continue;
        if (!Accepts(proxy, layerMask, interaction))
            continue;
        float distance = 0.0f;
        Vector3 normal;
        if (!ShapeGeometry::Raycast(proxy.shape, origin, direction, best, &distance, &normal))
            continue;
        // order_ runs in creation order, so an equal distance keeps the earlier collider.
        if (bestProxy == nullptr || distance < best) {
            best = distance;
            bestProxy = &proxy;
            bestNormal = normal;
        }
    }
    if (bestProxy == nullptr)
        return false;
    if (hit != nullptr)
        *hit = RaycastHit(bestProxy->collider, origin + direction * best, bestNormal, best);
    return true;
}

void PhysicsWorld::CollectSolids(const Bounds& box, const Collider& mover,
                                 std::vector<const ColliderShape*>& out) {
    PrepareQuery();
    out.clear();
    const std::uint32_t ignored = ignoredLayers_[mover.gameObject().layer()];
    const Transform& moverTransform = mover.transform();
    const Vector3 boxLo = box.Min();
    const Vector3 boxHi = box.Max();
    auto accepts = [&](const Proxy& proxy) {
        return proxy.inWorld && proxy.solid && proxy.collider != &mover &&
               BoxesMeet(proxy.lo, proxy.hi, boxLo, boxHi) && ((ignored >> proxy.layer) & 1u) == 0 &&
               IsPresent(proxy) && !proxy.collider->transform().IsChildOf(moverTransform);
    };
    if (unbinned_.empty() && solids_.size() <= 64) {
        // The solids' boxes as the grid was built, each listed once and in creation order.
        for (const SolidEntry& solid : solids_) {
            const Proxy& proxy = proxies_[solid.slot];
            if (BoxesMeet(solid.lo, solid.hi, boxLo, boxHi) && accepts(proxy))
                out.push_back(&proxy.shape);
        }
        return;
    }
    hits_.clear();
    auto consider = [&](std::uint32_t slot) {
        if (accepts(proxies_[slot]))
            hits_.push_back(slot);
    };
    if (solids_.size() + unbinned_.size() <= 64) {
        // As above; one synced again since (a returning collider) is in unbinned_ and looked at there
        // with its present box.
        const std::uint32_t stamp = ++stamp_;
        auto once = [&](std::uint32_t slot) {
            Proxy& proxy = proxies_[slot];
            if (proxy.stamp != stamp) {
                proxy.stamp = stamp;
                consider(slot);
            }
        };
        for (const SolidEntry& solid : solids_)
            if (BoxesMeet(solid.lo, solid.hi, boxLo, boxHi))
                once(solid.slot);
        for (std::uint32_t slot : unbinned_)
            once(slot);
    } else {
        ForEachCandidate(box, consider);
    }
    std::sort(hits_.begin(), hits_.end(),
              [this](std::uint32_t l, std::uint32_t r) { return proxies_[l].id < proxies_[r].id; });
    for (std::uint32_t slot : hits_)
        out.push_back(&proxies_[slot].shape);
}

} // namespace Engine
