#pragma once

// Engine::PhysicsWorld: the process-wide table of colliders, the grid broadphase and the trigger step.
// Scripts use Physics and the collider components; this class is their back end (and the benchmark's).
//
// One step (Physics::Simulate, or the FixedUpdate system after the behaviours' FixedUpdate hooks):
//   1. Sync: every collider's presence (alive, enabled, object active in the hierarchy) and world shape
//      are read (a shape only when its transform, settings or layer changed; presence only when
//      something left play since, see PresenceEpoch). A collider that left the world since the last
//      step loses its contacts silently: no OnTriggerExit is sent for a collider that was disabled,
//      deactivated or destroyed, as the engine the game was written for does; coming back gives a
//      fresh OnTriggerEnter.
//   2. Pairs: colliders are binned into a uniform grid (cell size from the colliders' mean size; very
//      large colliders are kept aside and tested against all others), pairs with at least one trigger,
//      on layers that collide, are tested exactly, and the overlapping pairs are sorted by the creation
//      ids of their colliders (lower id first). Colliders of one object and its descendants never pair.
//      Pairs of two colliders unchanged since the last search carry over; only the pairs with a changed
//      collider are searched, cell by cell, and put in order by a counting sort.
//   3. Snapshot: against the previous step's pairs this gives Enter (new pairs), Stay (continuing pairs)
//      and Exit (pairs of colliders that are both still in the world but no longer overlap). The events
//      are listed before any callback runs: all Enters, then all Stays, then all Exits, each group in
//      pair order.
//   4. Delivery: for each event, every MonoBehaviour on the first collider's object gets the callback
//      with the second collider, then every MonoBehaviour on the second's with the first. Behaviours are
//      called whether enabled or not (so a script can enable itself on contact), but only once Awake has
//      run; one that throws is logged and the others still run. Before each side the pair is checked
//      again (after scripts ran): when either collider has since left the world (disabled, object
//      deactivated, DestroyImmediate) the rest of that event is skipped. An object
//      marked with Destroy is still in the world until the end of the frame, so the remaining events of
//      the step, and of later steps in the same frame, still reach it and its partners; game code that
//      removes a unit disables its script first so those contacts can be ignored. Colliders added during
//      the callbacks take part from the next step.
//
// Costs: a step is linear in the number of colliders plus the number of candidate pairs; its buffers
// are kept between steps, so a steady world allocates nothing per step.

#include "engine/core/Math/Vector3.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/PlayerLoopSystemHandle.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/QueryTriggerInteraction.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Engine {

class Collider;
class MonoBehaviour;
class Ray;
class Transform;
class RaycastHit;

class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    // Collider side.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Disabled: its contacts end. Enabled again: queries see it at once, contacts start afresh.
    void NoteLeft(Collider& collider);
    void NoteReturned(Collider& collider);
    // A shape setting (size, centre, trigger flag) changed: the next sync computes the shape again.
    void NoteShapeChanged(Collider& collider);

    // One step (see above). Throws InvalidOperationException inside a trigger callback.
    void Step();
    // Brings every collider's presence and pose up to date and rebuilds the grid when any changed.
    void SyncAll();

    // Queries (see Physics.h for their rules).
    // *found (when given) receives how many overlap, written or not.
    int OverlapSphere(const Vector3& position, float radius, std::span<Collider*> results, int layerMask,
                      QueryTriggerInteraction interaction, std::size_t* found = nullptr);
    // A unit direction is expected.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction interaction, RaycastHit* hit);
    // Solid colliders (enabled, non-trigger, not character controllers, on a layer meeting `layer`,
    // outside the mover's object and its children) whose synced box meets `box`, with their shapes (in the
    // world's table: valid until a collider is added), in creation order.
    void CollectSolids(const Bounds& box, const Collider& mover, std::vector<const ColliderShape*>& out);

    // Global settings, reset when the runtime ends.
    bool autoSimulation = true;
    bool autoSyncTransforms = false;
    bool queriesHitTriggers = true;
    void SetIgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool IgnoresLayerCollision(int layer1, int layer2) const;

    bool InCallbacks() const { return inCallbacks_; }
    // Colliders registered (present or not) and trigger contacts of the last step.
    std::size_t ColliderCount() const { return order_.size() - removedSinceSync_; }
    std::size_t ContactCount() const { return pairs_.size(); }
    // Makes sure the world runs in the current engine runtime (system and reset registered).
    void AttachToRuntime();

private:
    struct Receiver {
        MonoBehaviour* behaviour = nullptr;
        ObjectHandle handle;
    };
    // Laid out by use: the first cache line holds what the delivery of a contact reads, the second what
    // the sync of an unchanged collider, the grid build and the pair tests read.
    struct alignas(64) Proxy {
        Collider* collider = nullptr;
        ObjectHandle handle;
        std::uint64_t receiversEpoch = 0; // PresenceEpoch::ComponentsCurrent() at the last look
        // PresenceEpoch::Current() when every script of the list was last found registered.
        std::uint64_t receiversPresence = ~std::uint64_t{0};
        // The scripts on the collider's object, rebuilt when its component list changes: the first in
        // place, the others (rarely any) beside. An object without scripts has one empty entry; 0 means
        // not listed yet.
        Receiver firstReceiver;
        std::unique_ptr<std::vector<Receiver>> moreReceivers;
        std::uint32_t receiverCount = 0;
        std::uint32_t presence = 0;

        const Transform* transform = nullptr;
        std::uint64_t id = 0;
        // Transform::worldChanges() when the shape was computed; shapeCurrent is cleared when a setting
        // changes.
        std::uint32_t poseChanges = 0;
        // Place in creation order among the registered colliders, as of the last sync.
        std::uint32_t rank = 0;
        Vector3 lo;
        Vector3 hi;
        // PresenceEpoch::Current() when the collider was last found present with its synced presence.
        std::uint64_t presentAt = ~std::uint64_t{0};
        std::uint8_t layer = 0;
        bool shapeCurrent = false;
        bool inWorld = false;
        bool trigger = false;
        bool solid = false;
        bool large = false;
        bool binned = false;

        std::uint32_t stamp = 0;
        ColliderShape shape;
        // Topmost ancestor: colliders under different roots cannot be parent and child.
        const Transform* root = nullptr;
        std::uint64_t componentsSignature = 0;

        const Receiver& ReceiverAt(std::uint32_t k) const { return k == 0 ? firstReceiver : (*moreReceivers)[k - 1]; }
    };
    // A grid entry carries what the pair search reads, so scanning a cell stays in one array.
    struct CellEntry {
        Vector3 lo;
        Vector3 hi;
        std::uint32_t slot = 0;
        int cellMin[3] = {0, 0, 0};
    };
    // A binned collider during a grid build: its entry, its cells and how many of them it covers.
    struct GridItem {
        CellEntry entry;
        int cellMax[3] = {0, 0, 0};
        std::uint32_t cells = 0;
        bool trigger = false;
        bool unchanged = false;
    };
    struct Pair {
        std::uint32_t a = 0; // proxy slots; a's collider was made first
        std::uint32_t b = 0;
        std::uint64_t idA = 0;
        std::uint64_t idB = 0;
        std::uint32_t presenceA = 0;
        std::uint32_t presenceB = 0;
    };
    // Pair order: by the first collider's creation id, then the second's.
    static bool PairBefore(const Pair& l, const Pair& r) {
        return l.idA < r.idA || (l.idA == r.idA && l.idB < r.idB);
    }
    enum class EventKind { Enter, Stay, Exit };

    PhysicsWorld() = default;
    void ResetForShutdown();
    bool IsPresent(const Proxy& proxy) const;
    // presenceKnown: nothing has left play since the last sync (see SyncAll). True when the collider
    // changed (moved, reshaped, entered or left the world).
    bool SyncProxy(std::uint32_t slot, bool presenceKnown);
    void PrepareQuery();
    void BuildGrid();
    void CellRange(const Bounds& box, int (&lo)[3], int (&hi)[3]) const;
    void CellRange(const Vector3& min, const Vector3& max, int (&lo)[3], int (&hi)[3]) const;
    // Counts a binned collider into the buckets of its cells and lists them in itemBuckets_ from
    // `listed`; returns the new end of that list.
    template <bool Dense>
    std::uint32_t CountCells(GridItem& item, std::uint32_t listed);
    // The hashed table's bucket for a cell, claimed for it when new.
    std::uint32_t HashedCell(int x, int y, int z);
    // Bucket of a cell, -1 when the grid has no such cell.
    std::int64_t FindCell(int x, int y, int z) const;
    std::int64_t DenseCell(int x, int y, int z) const {
        return (static_cast<std::int64_t>(x - gridLo_[0]) * gridSize_[1] + (y - gridLo_[1])) * gridSize_[2] +
               (z - gridLo_[2]);
    }
    template <class Visit>
    void ForEachCandidate(const Bounds& box, Visit&& visit);
    // False when pairs were searched; true when nothing changed and pairs_ carries over whole.
    bool FindPairs();
    struct Bucket;
    // The pairs with a changed collider among one cell's entries, and those with a large collider.
    void SearchCell(const Bucket& cell);
    void SearchLargePairs();
    // Adds the pair to foundPairs_ when the two may meet and overlap exactly.
    void TestPair(std::uint32_t slotX, std::uint32_t slotY);
    // foundPairs_ into pair order, in sortedPairs_.
    void SortFoundPairs();
    bool MayMeet(const Proxy& a, const Proxy& b) const;
    bool StillInWorld(std::uint32_t slot, std::uint64_t id, std::uint32_t presence);
    // This step's Enters, Stays and Exits from pairs_ (the last step's) and newPairs_.
    void ListEvents();
    void Deliver(EventKind kind, const Pair& pair);
    // -1 when the pair has left the world, else the number of scripts called.
    int DeliverSide(EventKind kind, const Pair& pair, bool firstSide, bool verify);
    // DeliverSide for a side with one script while nothing has changed, else DeliverSide itself.
    int QuickSide(EventKind kind, const Pair& pair, bool firstSide, bool verify);
    static void Call(MonoBehaviour& behaviour, EventKind kind, Collider& other);
    void RefreshReceivers(Proxy& proxy);
    bool Accepts(const Proxy& proxy, int layerMask, QueryTriggerInteraction interaction) const;

    std::vector<Proxy> proxies_;
    // Live slots in creation order (ids only grow, so appending keeps it sorted).
    std::vector<std::uint32_t> order_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> releasedSlots_;
    std::size_t removedSinceSync_ = 0;
    std::uint64_t nextId_ = 1;
    std::uint64_t run_ = 1;
    std::uint32_t stamp_ = 0;
    // PresenceEpoch::Current() and LayersCurrent() at the end of the last full sync.
    std::uint64_t syncedEpoch_ = ~std::uint64_t{0};
    std::uint64_t syncedLayers_ = ~std::uint64_t{0};
    bool layerMatrixChanged_ = false;
    // PresenceEpoch::ArrivalsCurrent() and Transform::AnyWorldChanges() at the last sync, and whether a
    // collider's settings changed since (see SyncAll).
    std::uint64_t syncedArrivals_ = ~std::uint64_t{0};
    std::uint64_t syncedPoses_ = ~std::uint64_t{0};
    bool shapesChanged_ = false;
    bool gridBuilt_ = false;
    // Built by this step's sync, so its cells' counts of unchanged entries hold for the pair search.
    bool gridRebuilt_ = false;
    // Per slot: 1 when the collider changed since the last pair search. Pairs of two unchanged
    // colliders carry over; only changed ones are searched again.
    std::vector<std::uint8_t> changed_;
    bool attached_ = false;
    bool inCallbacks_ = false;
    // PresenceEpoch when this step's events were listed (see DeliverSide).
    std::uint64_t listedEpoch_ = 0;
    PlayerLoopSystemHandle system_;
    std::array<std::uint32_t, 32> ignoredLayers_{};

    // Grid: a dense box of cells or an open-addressed table of them, each cell a run in cellSlots_.
    // Runs are laid out in the order colliders first touch their cells, so neighbours in creation order
    // sit in nearby memory. A cell's run lists its triggers first: the pair search pairs each trigger
    // with the entries after it, so two solid colliders are never looked at together.
    struct Bucket {
        std::uint64_t key = ~std::uint64_t{0};
        std::uint32_t start = 0;
        std::uint32_t count = 0;
        std::uint32_t triggers = 0;
        std::uint32_t filledTriggers = 0;
        std::uint32_t filledSolids = 0;
        // Entries of colliders that did not change since the last search.
        std::uint32_t unchanged = 0;
        int cell[3] = {0, 0, 0};
    };
    float cellSize_ = 1.0f;
    float inverseCellSize_ = 1.0f;
    std::vector<Bucket> buckets_;
    std::vector<std::uint32_t> touched_;
    // The binned colliders of the last build in creation order, and the buckets of their cells (z
    // innermost), item after item.
    std::vector<GridItem> gridItems_;
    std::vector<std::uint32_t> itemBuckets_;
    // The sizes of the colliders in the world, summed by the sync for the cell size.
    double sizesTotal_ = 0.0;
    std::size_t sizesCounted_ = 0;
    std::uint32_t touchedCount_ = 0;
    std::vector<CellEntry> cellSlots_;
    std::uint64_t cellMask_ = 0;
    // Dense grid: buckets_ holds every cell of the box from gridLo_, gridSize_ cells along each axis.
    bool dense_ = false;
    int gridLo_[3] = {0, 0, 0};
    int gridSize_[3] = {1, 1, 1};
    std::vector<std::uint32_t> largeSlots_;
    // Solid colliders with their boxes at the last grid build, for the character controllers' moves.
    struct SolidEntry {
        Vector3 lo;
        Vector3 hi;
        std::uint32_t slot = 0;
    };
    std::vector<SolidEntry> solids_;
    // Added or re-enabled since the last grid build: synced at query time, not yet in the grid.
    std::vector<std::uint32_t> unbinned_;

    std::vector<Pair> pairs_;
    std::vector<Pair> newPairs_;
    // This step's pairs with a changed collider, as found and in pair order.
    std::vector<Pair> foundPairs_;
    std::vector<Pair> sortedPairs_;
    std::vector<std::uint32_t> firstCounts_;
    std::vector<Pair> enters_;
    std::vector<Pair> stays_;
    std::vector<Pair> exits_;
    std::vector<std::uint32_t> hits_;
};

} // namespace Engine
