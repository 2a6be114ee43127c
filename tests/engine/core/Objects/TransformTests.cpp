/*
 * Builds small hierarchies inside a scene and compares the world values read from them with
 * numbers worked out by hand. The fixture holds a runtime and opens a scene before each test, so
 * the objects the tests create have a place to live. The later tests aim at cached world matrices:
 * they read a matrix first so that its cache is fresh, make a change, then look at both the new
 * pose and the worldChanges counter. Without that first read, a change would meet a stale cache
 * and the counter would tell nothing.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

using namespace Engine;

namespace {

class Transforms : public ::testing::Test {
protected:
    void SetUp() override { SceneManager::CreateScene("Test"); }
    EngineRuntime runtime;
};

// Compares per component with an absolute tolerance of 1e-4, because rotations by 90 degrees leave
// small float residues where the exact result is 0.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST_F(Transforms, ChildFollowsParentPositionRotationAndScale) {
    Transform& parent = GameObject::Create("Parent")->transform();
    Transform& child = GameObject::Create("Child")->transform();
    parent.SetPosition(Vector3(10, 0, 0));
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale(Vector3(2, 2, 2));
    child.SetParent(&parent, false);
    child.SetLocalPosition(Vector3(0, 0, 1));

    // Scale, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), the 90 degree yaw
    // turns +z into +x giving (2, 0, 0), and the parent's position makes it (12, 0, 0).
    ExpectNear(child.position(), Vector3(12, 0, 0));
    ExpectNear(child.forward(), Vector3(1, 0, 0));
    ExpectNear(child.lossyScale(), Vector3(2, 2, 2));
    // The way back undoes the same steps in reverse: minus (10, 0, 0), turned back to (0, 0, 2),
    // halved to (0, 0, 1).
    ExpectNear(parent.InverseTransformPoint(child.position()), Vector3(0, 0, 1));
}

TEST_F(Transforms, SetParentKeepsWorldPositionWhenAsked) {
    Transform& parent = GameObject::Create("Parent")->transform();
    Transform& child = GameObject::Create("Child")->transform();
    parent.SetPosition(Vector3(5, 1, 0));
    child.SetPosition(Vector3(1, 1, 1));

    child.SetParent(&parent, true);
    ExpectNear(child.position(), Vector3(1, 1, 1));
    // The world place stays, so the local one must absorb the parent's offset: (1, 1, 1) - (5, 1,
    // 0) = (-4, 0, 1).
    ExpectNear(child.localPosition(), Vector3(-4, 0, 1));

    // With false the local values are what is kept, so without a parent (-4, 0, 1) is now read as
    // a world position and the object jumps.
    child.SetParent(nullptr, false);
    ExpectNear(child.position(), Vector3(-4, 0, 1));
}

TEST_F(Transforms, SiblingOrderAndRootsFollowReparenting) {
    Scene scene = SceneManager::GetActiveScene();
    Transform& a = GameObject::Create("A")->transform();
    Transform& b = GameObject::Create("B")->transform();
    Transform& c = GameObject::Create("C")->transform();
    b.SetParent(&a);
    c.SetParent(&a);
    EXPECT_EQ(scene.rootCount(), 1);
    // Children are appended, so C comes after B; moving it to the front below pushes B to index 1.
    EXPECT_EQ(c.GetSiblingIndex(), 1);
    c.SetAsFirstSibling();
    EXPECT_EQ(a.GetChild(0), &c);
    EXPECT_EQ(a.Find("B"), &b);
    // C is a child of A, so this would close a loop. The root counts that follow rely on the
    // refused call leaving the hierarchy as it was.
    EXPECT_THROW(a.SetParent(&c), InvalidOperationException);
    b.SetParent(nullptr);
    EXPECT_EQ(scene.rootCount(), 2);
    // An object that loses its parent joins the end of the root list, behind A.
    EXPECT_EQ(scene.GetRootGameObjects().back(), &b.gameObject());
}

TEST_F(Transforms, DeactivatingAParentHidesChildrenFromLookups) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // The search starts at the object itself, which is why the inactive-including call below finds
    // two transforms, the parent's and the child's, and not one.
    EXPECT_EQ(parent->GetComponentsInChildren<Transform>().size(), 0u);
    EXPECT_EQ(parent->GetComponentsInChildren<Transform>(true).size(), 2u);
}

// World matrices are cached; every change must reach the world values of the object and all its
// descendants, also after they were read, and also through a chain whose middle was already stale.
TEST_F(Transforms, WorldValuesFollowEveryChangeAfterBeingRead) {
    Transform& root = GameObject::Create("Root")->transform();
    Transform& middle = GameObject::Create("Middle")->transform();
    Transform& leaf = GameObject::Create("Leaf")->transform();
    middle.SetParent(&root, false);
    leaf.SetParent(&middle, false);
    leaf.SetLocalPosition(Vector3(0, 0, 1));
    ExpectNear(leaf.position(), Vector3(0, 0, 1));

    // leafChanges: whether the leaf's count of world changes moves on (reparenting counts even when
    // the world pose stays).
    struct Step {
        const char* change;
        void (*apply)(Transform& root, Transform& middle, Transform& leaf);
        Vector3 leafPosition;
        bool leafChanges = true;
    };
    // The steps build on one another, so each expected position depends on all rows above it and
    // the order can't be changed freely. For example, with the root at x = 5 and the middle turned
    // by 90 degrees, the leaf's (0, 0, 1) becomes (1, 0, 0) and lands at (6, 0, 0); doubling the
    // root's scale then gives (7, 0, 0).
    const Step steps[] = {
        {"root moves", [](Transform& r, Transform&, Transform&) { r.SetPosition(Vector3(5, 0, 0)); },
         Vector3(5, 0, 1)},
        {"middle turns",
         [](Transform&, Transform& m, Transform&) { m.SetLocalEulerAngles(Vector3(0, 90, 0)); },
         Vector3(6, 0, 0)},
        {"middle stale, root scales",
         [](Transform& r, Transform& m, Transform&) {
             m.SetLocalPosition(Vector3(0, 0, 0)); // middle goes stale unread
             r.SetLocalScale(Vector3(2, 2, 2));
         },
         Vector3(7, 0, 0)},
        {"leaf moves in world", [](Transform&, Transform&, Transform& l) { l.SetPosition(Vector3(1, 2, 3)); },
         Vector3(1, 2, 3)},
        {"leaf leaves its parent, keeping its place",
         [](Transform&, Transform&, Transform& l) { l.SetParent(nullptr, true); }, Vector3(1, 2, 3)},
        {"root moves without the leaf",
         [](Transform& r, Transform&, Transform&) { r.Translate(Vector3(0, 9, 0)); }, Vector3(1, 2, 3),
         false},
        {"leaf back under middle as it is",
         [](Transform&, Transform& m, Transform& l) { l.SetParent(&m, false); }, Vector3(11, 13, -2)},
        {"middle turns back to lie exactly on the root",
         [](Transform&, Transform& m, Transform&) { m.SetLocalRotation(Quaternion::Identity()); },
         Vector3(7, 13, 6)},
        {"leaf reads itself again",
         [](Transform&, Transform&, Transform& l) { (void)l.localToWorldMatrix(); }, Vector3(7, 13, 6),
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        (void)middle.position(); // read, so that the caches are fresh before each change
        (void)leaf.localToWorldMatrix();
        // Taken after the reads and just before the change. The check is for a difference, not an
        // amount, since one step may count more than once.
        const std::uint32_t changes = leaf.worldChanges();
        step.apply(root, middle, leaf);
        EXPECT_EQ(leaf.worldChanges() != changes, step.leafChanges);
        ExpectNear(leaf.position(), step.leafPosition);
        // The origin mapped through the matrix must be the same point that position() gives, so
        // the two ways of reading can't drift apart.
        ExpectNear(leaf.localToWorldMatrix().MultiplyPoint3x4(Vector3::Zero()), step.leafPosition);
    }
}

TEST_F(Transforms, RootMovedAfterAReadHasTheMatrixARecomputationGives) {
    Transform& root = GameObject::Create("Root")->transform();
    Transform& child = GameObject::Create("Child")->transform();
    child.SetParent(&root, false);
    child.SetLocalPosition(Vector3(0, 1, 0));
    root.SetRotation(Quaternion::Euler(Vector3(10, 35, -20)));
    root.SetLocalScale(Vector3(1, 2, 3));
    // The targets mix magnitudes on purpose of exactness: going from 7.25 to -1e-6 by adding a
    // difference would miss, because floats near 7.25 lie about 4.8e-7 apart.
    const Vector3 moves[] = {Vector3(0.1f, -3, 7.25f), Vector3(1e6f, 0, -1e-6f), Vector3(-2, 0.5f, 0)};
    for (std::size_t k = 0; k < std::size(moves); ++k) {
        const Vector3& to = moves[k];
        (void)child.localToWorldMatrix(); // both caches fresh
        const std::uint32_t rootChanges = root.worldChanges();
        const std::uint32_t childChanges = child.worldChanges();
        // For an object without a parent, local and world position are the same, so both setters
        // must lead to the same matrix.
        if (k == 1)
            root.SetLocalPosition(to);
        else
            root.SetPosition(to);
        const Matrix4x4 expected = Matrix4x4::TRS(to, root.localRotation(), root.localScale());
        const Matrix4x4 world = root.localToWorldMatrix();
        // Exact equality, not a tolerance: a moved root must hold the very floats that a full TRS
        // gives.
        for (std::size_t i = 0; i < world.values.size(); ++i)
            EXPECT_EQ(world.values[i], expected.values[i]) << i;
        EXPECT_NE(root.worldChanges(), rootChanges);
        EXPECT_NE(child.worldChanges(), childChanges);
        const Vector3 childAt = child.position();
        const Vector3 wanted = expected.MultiplyPoint3x4(Vector3(0, 1, 0));
        // The child's place passes through one more matrix product, so here a few units in the
        // last place are allowed.
        EXPECT_FLOAT_EQ(childAt.x, wanted.x);
        EXPECT_FLOAT_EQ(childAt.y, wanted.y);
        EXPECT_FLOAT_EQ(childAt.z, wanted.z);
    }
}

// IsChildOf against a walk up the parents, after moves that change the depth of a whole subtree.
TEST_F(Transforms, IsChildOfFollowsReparentingOfWholeSubtrees) {
    Transform* t[5];
    for (int i = 0; i < 5; ++i)
        t[i] = &GameObject::Create("T" + std::to_string(i))->transform();
    // Checks all 25 ordered pairs. The walk starts at the object itself, so a transform counts as
    // a child of itself.
    auto expectWalks = [&] {
        for (const Transform* a : t)
            for (const Transform* b : t) {
                bool below = false;
                for (const Transform* at = a; at != nullptr; at = at->parent())
                    below = below || at == b;
                EXPECT_EQ(a->IsChildOf(*b), below)
                    << a->gameObject().name() << " under " << b->gameObject().name();
            }
    };
    t[1]->SetParent(t[0]);
    t[2]->SetParent(t[1]);
    t[3]->SetParent(t[2]);
    expectWalks();
    t[1]->SetParent(t[4]); // the chain 1-2-3 one deeper
    expectWalks();
    t[2]->SetParent(nullptr); // 2-3 up to the top
    expectWalks();
    // Gives the single chain 2-3-4-1 from the top down, with 0 standing alone.
    t[4]->SetParent(t[3]);
    expectWalks();
    Object::DestroyImmediate(&t[3]->gameObject()); // 3 with 4 and 1 below it
    // The slots of the destroyed objects are pointed at the survivors 2 and 0, otherwise the next
    // walk would follow dangling pointers. Duplicates do no harm to the pairwise check.
    t[3] = t[2];
    t[4] = t[0];
    t[1] = t[2];
    expectWalks();
}

// A change reaches only the descendants whose matrix was read since the last change; the rest are
// stale already. Children that leave (reparented, destroyed) are no longer reached from the old parent.
TEST_F(Transforms, ChangesReachTheChildrenReadAndOnlyTheChildrenStillThere) {
    Transform& root = GameObject::Create("Root")->transform();
    Transform& read = GameObject::Create("Read")->transform();
    Transform& unread = GameObject::Create("Unread")->transform();
    Transform& leaving = GameObject::Create("Leaving")->transform();
    Transform& doomed = GameObject::Create("Doomed")->transform();
    for (Transform* child : {&read, &unread, &leaving, &doomed}) {
        child->SetParent(&root, false);
        child->SetLocalPosition(Vector3(1, 0, 0));
    }
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        (void)read.localToWorldMatrix();
        (void)leaving.localToWorldMatrix();
        (void)doomed.localToWorldMatrix();
        const std::uint32_t readChanges = read.worldChanges();
        const std::uint32_t unreadChanges = unread.worldChanges();
        // The angle differs in each round (30, 60, 90 degrees), so there is a real change even in
        // round 0, where the position set below is the one the root already has.
        root.SetRotation(Quaternion::Euler(0, 30.0f * static_cast<float>(round + 1), 0));
        root.SetPosition(Vector3(static_cast<float>(round), 0, 0));
        EXPECT_NE(read.worldChanges(), readChanges);
        EXPECT_EQ(unread.worldChanges(), unreadChanges) << "stale since it was last changed";
        // In round 0 the yaw of 30 degrees takes (1, 0, 0) to about (0.866, 0, -0.5).
        const Vector3 expected = root.TransformPoint(Vector3(1, 0, 0));
        ExpectNear(read.position(), expected);
        ExpectNear(unread.position(), expected); // from the root's matrix: its own stays unread
    }
    // The first read of this matrix, after three rounds of changes it was not told about; it must
    // still come out current.
    ExpectNear(unread.localToWorldMatrix().MultiplyPoint3x4(Vector3::Zero()),
               root.TransformPoint(Vector3(1, 0, 0)));
    leaving.SetParent(nullptr, true);
    (void)leaving.localToWorldMatrix();
    // Read after the reparenting, which itself moves the count on, and with a fresh matrix, so
    // that a stray notice from the old parent would show.
    const std::uint32_t leftChanges = leaving.worldChanges();
    Object::DestroyImmediate(&doomed.gameObject());
    // The destroyed child had a fresh matrix as well, so this move would touch freed memory if the
    // root still listed it.
    root.SetPosition(Vector3(0, 5, 0));
    EXPECT_EQ(leaving.worldChanges(), leftChanges);
    ExpectNear(read.position(), root.TransformPoint(Vector3(1, 0, 0)));
}
