/*
 * Checks factories, which build an item per Create call from run-time arguments and bindings, and
 * memory pools, which hand items out and take them back. The item types record what they were
 * given, and BulletPool journals its hooks so that their order can be compared. The fixture resets
 * the journal and build count, registers the template types and binds a greeter. Tests bind a
 * factory or pool, resolve it, which also makes a pool's initial items, and then create, spawn and
 * return items.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injectable.h"
#include "engine/di/MemoryPool.h"
#include "engine/di/MonoMemoryPool.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/di/PoolableMemoryPool.h"
#include "tests/engine/di/DiTestTypes.h"
#include "tests/engine/di/TempAssets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine::DI;
using DiTests::IGreeter;
using DiTests::Journal;
using Engine::GameObject;
using Strings = std::vector<std::string>;

namespace DiFactories {

// The Inject alias follows the constructor's parameter order. The factory's trailing std::string
// is the run-time argument and fills endpoint; the greeter is left for the container.
class RequestBuilder {
public:
    using Inject = Engine::DI::Inject<std::string, std::shared_ptr<IGreeter>>;
    class Factory : public PlaceholderFactory<std::shared_ptr<RequestBuilder>, std::string> {};
    RequestBuilder(std::string endpoint, std::shared_ptr<IGreeter> greeter)
        : endpoint(std::move(endpoint)), greeter(std::move(greeter)) {}
    std::string endpoint;
    std::shared_ptr<IGreeter> greeter;
};

class Unit : public Engine::MonoBehaviour, public Injectable<Unit> {
public:
    class Factory : public PlaceholderFactory<Unit*, int> {};
    static void Describe(Engine::TypeDescription<Unit>&) {}
    // The factory passes just an int, yet the greeter comes first here: the argument is matched to
    // level by its type, not its position.
    void Construct(std::shared_ptr<IGreeter> greeter, int level) {
        this->greeter = std::move(greeter);
        this->level = level;
    }
    void Awake() override { Journal().push_back("Unit awake, level " + std::to_string(level)); }
    std::shared_ptr<IGreeter> greeter;
    int level = 0;
};

// Sits on the inactive child of the template, so a test can tell injection, which must reach it,
// from Awake, which must not.
class Helmet : public Engine::MonoBehaviour, public Injectable<Helmet> {
public:
    static void Describe(Engine::TypeDescription<Helmet>&) {}
    void Construct(std::shared_ptr<IGreeter> greeter) { this->greeter = std::move(greeter); }
    void Awake() override {
        Journal().push_back(std::string("Helmet awake, ") + (greeter ? "injected" : "empty"));
    }
    std::shared_ptr<IGreeter> greeter;
};

class Bullet : public DiTests::Counted {
public:
    int speed = 0;
};

// Each hook journals its call. Nothing resets speed when a bullet is returned, so the despawned
// and destroyed lines can still name the bullet by the speed of its last spawn.
class BulletPool : public MemoryPool<std::shared_ptr<Bullet>, int> {
protected:
    void OnCreated(std::shared_ptr<Bullet>) override { Journal().push_back("created"); }
    void OnDestroyed(std::shared_ptr<Bullet> bullet) override {
        Journal().push_back("destroyed " + std::to_string(bullet->speed));
    }
    void OnSpawned(std::shared_ptr<Bullet>) override { Journal().push_back("spawned"); }
    void OnDespawned(std::shared_ptr<Bullet> bullet) override {
        Journal().push_back("despawned " + std::to_string(bullet->speed));
    }
    // Receives Spawn's argument and runs after OnSpawned, so OnSpawned still sees the bullet's
    // earlier speed.
    void Reinitialize(int speed, std::shared_ptr<Bullet> bullet) override {
        Journal().push_back("reinitialized " + std::to_string(speed));
        bullet->speed = speed;
    }
};

class Source : public Engine::MonoBehaviour {
public:
    float volume = 0;
};

// Has a constructor dependency, which the container must fill when it builds the pool itself.
class SourcePool : public MonoMemoryPool<Source*, float> {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<IGreeter>>;
    explicit SourcePool(std::shared_ptr<IGreeter> greeter) : greeter(std::move(greeter)) {}
    std::shared_ptr<IGreeter> greeter;

protected:
    void Reinitialize(float volume, Source* source) override { source->volume = volume; }
};

class Request : public IPoolable<std::string>, public Engine::IDisposable, public DiTests::Counted {
public:
    class Factory : public PlaceholderFactory<std::shared_ptr<Request>, std::string> {};
    // Remembers the pool that handed the item out, so that Dispose can give it back without the
    // caller knowing of the pool.
    void OnSpawned(std::string key, IMemoryPool& owner) override {
        this->key = std::move(key);
        pool = &owner;
    }
    void OnDespawned() override { key.clear(); }
    // Returns the item to its pool. The pointer is cleared before Despawn, so a repeated Dispose
    // stops at the check instead of returning the item twice; the next OnSpawned sets it again.
    void Dispose() override {
        if (pool == nullptr)
            return;
        IMemoryPool* owner = pool;
        pool = nullptr;
        owner->Despawn(this);
    }
    std::string key;
    IMemoryPool* pool = nullptr;
};

} // namespace DiFactories

ENGINE_TYPE_NAME(DiFactories::Unit, "DiFactories.Unit")
ENGINE_TYPE_NAME(DiFactories::Helmet, "DiFactories.Helmet")

using namespace DiFactories;

namespace {

// A Unit with an inactive Helmet child. The "type" strings must match the names registered above,
// and "parent" refers to the id of the first object.
const char* const UnitTemplate = R"({
  "objects": [
    {"id": 1, "name": "Unit", "components": [{"type": "DiFactories.Unit", "id": 2}]},
    {"id": 3, "name": "Helmet", "parent": 1, "active": false, "components": [{"type": "DiFactories.Helmet", "id": 4}]}
  ]
})";

class Factories : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        // The count is static and would carry over between tests. Greeter is Counted as well, so a
        // test that compares the count must avoid resolving IGreeter or allow for one more.
        DiTests::Counted::Built() = 0;
        Engine::TypeRegistry::Register<Unit, Helmet>();
        scene = Engine::SceneManager::CreateScene("Factories");
        container->SetContext(scene, nullptr);
        container->Bind<IGreeter>().To<DiTests::Greeter>().AsSingle();
    }

    // Declared first so that it is destroyed last, after the container and whatever the container
    // still holds.
    Engine::EngineRuntime runtime;
    Engine::Scene scene;
    std::shared_ptr<DiContainer> container = DiContainer::Create();
};

} // namespace

TEST_F(Factories, APlainFactoryPassesRunTimeArgumentsAndInjectsTheRest) {
    container->BindFactory<RequestBuilder, RequestBuilder::Factory>();
    auto factory = container->Resolve<std::shared_ptr<RequestBuilder::Factory>>();
    EXPECT_EQ(container->Resolve<std::shared_ptr<RequestBuilder::Factory>>(), factory);
    auto first = factory->Create("/status");
    auto second = factory->Create("/ping");
    EXPECT_EQ(first->endpoint, "/status");
    EXPECT_EQ(second->endpoint, "/ping");
    EXPECT_EQ(first->greeter->Greet(), "hello");
    EXPECT_NE(first, second);
}

TEST_F(Factories, AFactoryFromAMethod) {
    // The method replaces the default construction: "/x" becomes "/v1/x", which is passed on as
    // the endpoint while Instantiate resolves the greeter.
    container->BindFactory<RequestBuilder, RequestBuilder::Factory>().FromMethod(
        [](DiContainer& c, std::string endpoint) { return c.Instantiate<RequestBuilder>("/v1" + endpoint); });
    EXPECT_EQ(container->Resolve<std::shared_ptr<RequestBuilder::Factory>>()->Create("/x")->endpoint,
              "/v1/x");
}

TEST_F(Factories, ATemplateFactoryInjectsTheWholeCloneBeforeAwake) {
    DiTests::TempAssets folder;
    folder.Write("Templates/Unit.prefab.json", UnitTemplate);
    auto database = std::make_shared<Engine::AssetDatabase>(folder.Path());
    auto original = database->Load<Engine::ObjectTemplate>("Templates/Unit.prefab.json");
    container->BindFactory<Unit, Unit::Factory>().FromComponentInNewPrefab(original);
    // The 3 reaches Unit's Construct; the Helmet below it needs just the greeter, which comes from
    // the container.
    Unit* unit = container->Resolve<std::shared_ptr<Unit::Factory>>()->Create(3);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->level, 3);
    EXPECT_EQ(unit->gameObject().name(), "Unit(Clone)");
    auto* helmet = unit->GetComponentInChildren<Helmet>(true);
    ASSERT_NE(helmet, nullptr);
    EXPECT_NE(helmet->greeter, nullptr);
    // The level in the Awake line shows that Construct had already run on the clone; with Awake
    // first it would read 0.
    EXPECT_EQ(Journal(), (Strings{"Unit awake, level 3"})) << "the inactive helmet is injected but not awake";
}

TEST_F(Factories, APoolMakesItsInitialItemsAndKeepsAtMostItsMaximumFree) {
    // The maximum limits the free items, not those in use. Three can be out at once: the third
    // Spawn finds no free bullet and creates one. On return, 5 and 6 fill the two free places and
    // 7 is destroyed.
    container->BindMemoryPool<Bullet, BulletPool>().WithInitialSize(2).WithMaxSize(2);
    auto pool = container->Resolve<std::shared_ptr<BulletPool>>();
    EXPECT_EQ(pool->NumInactive(), 2);
    // Drops the "created" lines of the two initial bullets, so the comparison below starts at the
    // first Spawn.
    Journal().clear();
    auto a = pool->Spawn(5);
    auto b = pool->Spawn(6);
    auto c = pool->Spawn(7);
    EXPECT_EQ(pool->NumActive(), 3);
    EXPECT_EQ(c->speed, 7);
    pool->Despawn(a);
    pool->Despawn(b);
    pool->Despawn(c);
    EXPECT_EQ(Journal(),
              (Strings{"spawned", "reinitialized 5", "spawned", "reinitialized 6", "created", "spawned",
                       "reinitialized 7", "despawned 5", "despawned 6", "despawned 7", "destroyed 7"}));
    EXPECT_EQ(pool->NumInactive(), 2);
    EXPECT_EQ(DiTests::Counted::Built(), 3);
    // This bullet is already free, and a second return must be refused.
    EXPECT_THROW(pool->Despawn(a), Engine::InvalidOperationException);
}

TEST_F(Factories, PoolsGrowByTheirExpandMethod) {
    struct Case {
        const char* name;
        std::function<void(DiContainer&)> bind;
        int spawns;
        int expectedTotal;
    };
    // Totals traced: one at a time goes 1, 2, 3 for three spawns; doubling goes 1, 2, 4, leaving
    // one free; doubling from empty goes 0, 1, 2, 4, 8 for five spawns, leaving three free.
    const std::vector<Case> cases = {
        {"one at a time", [](DiContainer& c) { c.BindMemoryPool<Bullet, BulletPool>().WithInitialSize(1); },
         3, 3},
        {"doubling",
         [](DiContainer& c) { c.BindMemoryPool<Bullet, BulletPool>().WithInitialSize(1).ExpandByDoubling(); },
         3, 4},
        {"doubling from empty",
         [](DiContainer& c) { c.BindMemoryPool<Bullet, BulletPool>().ExpandByDoubling(); }, 5, 8},
    };
    for (const Case& test : cases) {
        // Each case gets its own container, as all of them bind the same pool type.
        auto scoped = DiContainer::Create();
        test.bind(*scoped);
        auto pool = scoped->Resolve<std::shared_ptr<BulletPool>>();
        for (int i = 0; i < test.spawns; ++i)
            pool->Spawn(i);
        EXPECT_EQ(pool->NumTotal(), test.expectedTotal) << test.name;
        EXPECT_EQ(pool->NumActive(), test.spawns) << test.name;
    }
}

TEST_F(Factories, AFixedSizePoolRefusesToGrow) {
    container->BindMemoryPool<Bullet, BulletPool>().WithFixedSize(1);
    auto pool = container->Resolve<std::shared_ptr<BulletPool>>();
    auto only = pool->Spawn(1);
    // The one bullet is still out, so this must throw rather than grow the pool.
    EXPECT_THROW(pool->Spawn(2), PoolExceededFixedSizeException);
    pool->Despawn(only);
    // Once returned, the same bullet is handed out again, although the argument differs.
    EXPECT_EQ(pool->Spawn(3), only);
}

TEST_F(Factories, AComponentPoolKeepsFreeItemsInactiveUnderItsGroup) {
    container->BindMemoryPool<Source, SourcePool>()
        .WithInitialSize(1)
        .FromNewComponentOnNewGameObject()
        .WithGameObjectName("Source")
        .UnderTransformGroup("Pools/Sources");
    // Resolving the pool makes its initial item, so the group and its child can be inspected
    // before any Spawn.
    auto pool = container->Resolve<std::shared_ptr<SourcePool>>();
    EXPECT_EQ(pool->greeter->Greet(), "hello") << "the pool class gets its own dependencies";
    GameObject* group = GameObject::Find("Pools/Sources");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->transform().childCount(), 1);
    // Kept by reference across Spawn and Despawn, which switch the object on and off but do not
    // replace it.
    GameObject& item = group->transform().GetChild(0)->gameObject();
    EXPECT_EQ(item.name(), "Source");
    EXPECT_FALSE(item.activeSelf());
    Source* source = pool->Spawn(0.5f);
    EXPECT_EQ(&source->gameObject(), &item);
    EXPECT_TRUE(item.activeSelf());
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    pool->Despawn(source);
    EXPECT_FALSE(item.activeSelf());
}

TEST_F(Factories, AFactoryFromAPoolableMemoryPoolReusesReturnedItems) {
    MemoryPoolSettings settings;
    settings.initialSize = 5;
    container->BindFactory<Request, Request::Factory>().FromPoolableMemoryPool(settings);
    auto factory = container->Resolve<std::shared_ptr<Request::Factory>>();
    // The five initial requests are built when the factory is resolved, before the first Create.
    EXPECT_EQ(DiTests::Counted::Built(), 5);
    std::vector<std::shared_ptr<Request>> running;
    // Six requests are taken from five ready ones, so the last Create builds a sixth.
    for (int i = 0; i < 6; ++i)
        running.push_back(factory->Create("key" + std::to_string(i)));
    EXPECT_EQ(DiTests::Counted::Built(), 6);
    EXPECT_EQ(running[5]->key, "key5");
    // Returns the request to the pool while the vector still holds a pointer to it, so the cleared
    // key can be seen.
    running[2]->Dispose();
    EXPECT_TRUE(running[2]->key.empty());
    // The other five are still in use, so the returned request is the one free item and is reused
    // without building another.
    EXPECT_EQ(factory->Create("again"), running[2]);
    EXPECT_EQ(DiTests::Counted::Built(), 6);
}
