/*
 * Pins down the order and the lifetime rules of a set of disposables. Probes write their names
 * into a shared journal when disposed, so comparing the journal checks which members were reached,
 * in what order and how often. Dispose works on a snapshot and empties the set only when every
 * member has succeeded, after which the set can be filled again.
 */
#include "packages/common/Runtime/Disposables/CompositeDisposable.h"

#include "packages/common/Runtime/Disposables/DisposableExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::IDisposable;
using Kelmora::Common::CompositeDisposable;
using Kelmora::Common::DisposableExtensions;

namespace {

// The name is written before the callback runs, so a probe whose callback throws still shows up in
// the journal. The journal is held by plain pointer and must outlive the call to Dispose; the
// tests declare it before the probes.
class Probe final : public IDisposable {
public:
    Probe(std::vector<std::string>* journal, std::string name) : journal(journal), name(std::move(name)) {}
    void Dispose() override {
        journal->push_back(name);
        if (onDispose)
            onDispose();
    }
    std::vector<std::string>* journal;
    std::string name;
    std::function<void()> onDispose;
};

} // namespace

TEST(CompositeDisposable, EdgeCases) {
    // Each case fills a fresh set from the probes a, b and c, which are p[0], p[1] and p[2], and
    // lists the journal expected after one Dispose.
    struct Case {
        const char* name;
        std::function<void(CompositeDisposable&, std::vector<std::shared_ptr<Probe>>&)> fill;
        std::vector<std::string> disposed;
    };
    const std::vector<Case> cases = {
        {"empty set", [](CompositeDisposable&, auto&) {}, {}},
        {"in the order added",
         [](CompositeDisposable& c, auto& p) {
             c.Add(p[2]);
             c.Add(p[0]);
             c.Add(p[1]);
         },
         {"c", "a", "b"}},
        {"a member added twice is disposed once",
         [](CompositeDisposable& c, auto& p) {
             c.Add(p[0]);
             c.Add(p[1]);
             c.Add(p[0]);
         },
         {"a", "b"}},
        {"a removed member is not disposed",
         [](CompositeDisposable& c, auto& p) {
             c.Add(p[0]);
             c.Add(p[1]);
             c.Remove(p[0]);
             // This probe was never added; removing it must be a harmless no-op.
             c.Remove(p[2]);
         },
         {"b"}},
        {"a null entry is skipped",
         [](CompositeDisposable& c, auto& p) {
             c.Add(nullptr);
             c.Add(p[1]);
         },
         {"b"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> journal;
        std::vector<std::shared_ptr<Probe>> probes = {std::make_shared<Probe>(&journal, "a"),
                                                      std::make_shared<Probe>(&journal, "b"),
                                                      std::make_shared<Probe>(&journal, "c")};
        CompositeDisposable composite;
        c.fill(composite, probes);
        composite.Dispose();
        EXPECT_EQ(journal, c.disposed) << c.name;
        EXPECT_EQ(composite.Count(), 0u) << c.name;
        composite.Dispose();
        EXPECT_EQ(journal, c.disposed) << c.name << ": a second Dispose found members";
    }
}

TEST(CompositeDisposable, StaysUsableAfterDispose) {
    std::vector<std::string> journal;
    auto first = std::make_shared<Probe>(&journal, "first");
    CompositeDisposable composite;
    composite.Add(first);
    composite.Dispose();
    // The same object may be added again because Dispose has dropped it from the set, so it is
    // disposed a second time.
    composite.Add(first);
    EXPECT_TRUE(composite.Contains(first));
    composite.Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "first"}));
}

TEST(CompositeDisposable, AFailingMemberStopsTheDisposalAndKeepsTheSet) {
    std::vector<std::string> journal;
    auto a = std::make_shared<Probe>(&journal, "a");
    auto failing = std::make_shared<Probe>(&journal, "failing");
    auto c = std::make_shared<Probe>(&journal, "c");
    failing->onDispose = [] {
        throw std::runtime_error("dispose failed");
    };
    CompositeDisposable composite;
    composite.Add(a);
    composite.Add(failing);
    composite.Add(c);
    EXPECT_THROW(composite.Dispose(), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "failing"}));
    // Members leave the set only after the whole pass has succeeded. All three therefore remain,
    // including a, which has already been disposed, and c, which was never reached.
    EXPECT_EQ(composite.Count(), 3u);
}

TEST(CompositeDisposable, MembersMayChangeTheSetWhileItIsDisposed) {
    std::vector<std::string> journal;
    CompositeDisposable composite;
    auto added = std::make_shared<Probe>(&journal, "added");
    auto removed = std::make_shared<Probe>(&journal, "removed");
    auto first = std::make_shared<Probe>(&journal, "first");
    // Runs in the middle of the pass, while the set is being disposed. Removing a member here
    // takes it out of the set but not out of the pass.
    first->onDispose = [&] {
        composite.Add(added);
        composite.Remove(removed);
    };
    composite.Add(first);
    composite.Add(removed);
    composite.Dispose();
    // The snapshot taken at the start is disposed; what was added meanwhile waits for the next Dispose.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "removed"}));
    // Only the late addition is left: the members of the snapshot are gone, and clearing up after
    // the pass must not sweep away what was added during it.
    EXPECT_EQ(composite.Count(), 1u);
    EXPECT_TRUE(composite.Contains(added));
}

TEST(DisposableExtensions, AddToChainsIntoOneComposite) {
    std::vector<std::string> journal;
    CompositeDisposable composite;
    // The inner call supplies the composite for the outer one, so it has to finish first. That
    // makes "first" the earlier member although it is written last, whatever order the two probes
    // are constructed in.
    CompositeDisposable& returned = DisposableExtensions::AddTo(
        std::make_shared<Probe>(&journal, "second"),
        DisposableExtensions::AddTo(std::make_shared<Probe>(&journal, "first"), composite));
    EXPECT_EQ(&returned, &composite);
    returned.Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}
