/*
 * Records bindings and turns them into objects on request. A new statement waits in pending_ until
 * it is completed or flushed; Finalize then checks it and files it in byId_, which the lookups
 * read. Resolving walks from this container up through its parents, and the container that holds
 * the binding makes the object, casts it to the contract and applies its own decorators. Cached
 * objects and their decorated forms are kept on the statement, so they live as long as it does.
 */
#include "engine/di/DiContainer.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/IInjectable.h"
#include "engine/di/InjectionException.h"
#include "engine/di/InstallerBase.h"
#include "engine/di/ResolveChain.h"

#include <algorithm>

namespace Engine::DI {

namespace {

std::string MissingMessage(const BindingId& id) {
    return "Unable to resolve " + id.ToString() + ResolveChain::WhileBuilding() + ".";
}

// The kinds where the container itself constructs the object. Finalize uses this for the AsSingle
// check and, together with factories and pools, for WithArguments.
bool CreatesItsObject(SourceKind kind) {
    return kind == SourceKind::New || kind == SourceKind::NewComponentOnNewGameObject;
}

} // namespace

// hasParent_ is stored apart because an expired weak pointer looks like one never set; without it
// a child whose parent is gone would pass for a root.
DiContainer::DiContainer(Passkey, const std::shared_ptr<DiContainer>& parent)
    : parent_(parent), hasParent_(parent != nullptr) {}

DiContainer::~DiContainer() {
    // Objects go in reverse binding order; installers last, as their bindings may have captured them.
    pending_.reset();
    // The index shares ownership of the statements, so it must be emptied first or the pop_back
    // calls below would release nothing.
    byId_.clear();
    decorators_.clear();
    // Popped one at a time from the back, because the standard does not promise in which order a
    // vector destroys its elements.
    while (!statements_.empty())
        statements_.pop_back();
    while (!keptAlive_.empty())
        keptAlive_.pop_back();
}

std::shared_ptr<DiContainer> DiContainer::Create() {
    return std::make_shared<DiContainer>(Passkey{}, nullptr);
}

std::shared_ptr<DiContainer> DiContainer::CreateSubContainer() {
    // Parent and child refer to each other weakly, so neither keeps the other alive and the caller
    // must hold the returned pointer. shared_from_this() needs this container to be owned by a
    // shared_ptr, as Create() arranges.
    auto child = std::make_shared<DiContainer>(Passkey{}, shared_from_this());
    // Drops the entries of dead children first, so creating many short-lived sub-containers does
    // not grow the list without end.
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](const std::weak_ptr<DiContainer>& weak) { return weak.expired(); }),
                    children_.end());
    children_.push_back(child);
    return child;
}

std::shared_ptr<DiContainer> DiContainer::ParentContainer() const {
    return LockParent();
}

std::shared_ptr<DiContainer> DiContainer::LockParent() const {
    // Null means a root container; a parent that existed and is gone throws instead.
    if (!hasParent_)
        return nullptr;
    std::shared_ptr<DiContainer> parent = parent_.lock();
    if (!parent)
        throw ObjectDisposedException("DiContainer", "The parent container of this container was destroyed.");
    return parent;
}

void DiContainer::Install(InstallerBase& installer) {
    // The destructor puts the old container back even if InstallBindings throws, and a nested
    // install of the same installer returns to the outer container afterwards.
    struct Restore {
        InstallerBase& installer;
        DiContainer* previous;
        ~Restore() { installer.container_ = previous; }
    } restore{installer, installer.container_};
    installer.container_ = this;
    installer.InstallBindings();
}

void DiContainer::Inject(IInjectable& injectable) {
    injectable.InjectDependencies(*this, nullptr);
}

void DiContainer::InjectGameObject(GameObject& gameObject) {
    for (IInjectable* injectable : gameObject.GetComponentsInChildren<IInjectable>(true))
        Inject(*injectable);
}

// ---- Binding.

std::shared_ptr<BindStatement> DiContainer::StartBinding() {
    // At most one statement is pending, so starting a binding files the one before it. An error in
    // that earlier binding can therefore surface here.
    FlushBindings();
    pending_ = std::make_shared<BindStatement>();
    return pending_;
}

void DiContainer::CompleteBinding(const std::shared_ptr<BindStatement>& statement) {
    // Ignores a statement that a later StartBinding or a flush has already dealt with.
    if (pending_ != statement || statement->finalized)
        return;
    pending_.reset();
    Finalize(statement);
}

void DiContainer::AbandonBinding(const std::shared_ptr<BindStatement>& statement) noexcept {
    if (pending_ == statement)
        pending_.reset();
    // Marking it finalized makes a later CompleteBinding or flush pass over it, so it is never
    // registered.
    statement->finalized = true;
}

void DiContainer::FlushBindings() {
    if (!pending_)
        return;
    // Taken out of pending_ before Finalize, so a callback there that starts or flushes bindings
    // does not meet this statement again.
    std::shared_ptr<BindStatement> statement = std::move(pending_);
    pending_.reset();
    if (!statement->finalized)
        Finalize(statement);
}

void DiContainer::Finalize(const std::shared_ptr<BindStatement>& statement) {
    BindStatement& s = *statement;
    // Set before the checks, so a rejected binding is not tried a second time. The checks all come
    // before byId_ and statements_ are touched, so a rejected binding leaves no entry in them.
    s.finalized = true;
    if (s.kind == SourceKind::None || !s.source)
        throw InjectionException("The binding of " + s.ContractNames() +
                                 " has no source: name a concrete type with To<T>() or a From... source.");
    // An existing instance is one object by nature and counts as cached; other sources run again
    // for each resolve unless a scope was chosen.
    if (s.scope == ScopeType::Unset)
        s.scope = s.kind == SourceKind::Instance ? ScopeType::Cached : ScopeType::Transient;
    const bool makesGameObject =
        s.kind == SourceKind::NewComponentOnNewGameObject || s.kind == SourceKind::MemoryPool;
    // Options that have no use with the chosen source are refused here and in the next two checks,
    // so a mistaken binding fails when it is made.
    if (!makesGameObject &&
        (!s.gameObjectName.empty() || !s.parentTransform.Handle().IsNull() || !s.transformGroup.empty()))
        throw InjectionException("The binding of " + s.ContractNames() +
                                 " names a game object or parent but does not create a game object.");
    if (s.withKernel && s.kind != SourceKind::SubContainer)
        throw InjectionException("WithKernel() on the binding of " + s.ContractNames() +
                                 " needs FromSubContainerResolve().");
    if (!s.arguments.Empty() &&
        !(CreatesItsObject(s.kind) || s.kind == SourceKind::Factory || s.kind == SourceKind::MemoryPool))
        throw InjectionException("WithArguments on the binding of " + s.ContractNames() +
                                 " needs a source that creates the object.");

    for (const BindStatement::Contract& contract : s.contracts) {
        // Decided per contract and including the parents: if IFoo is bound already and IBar is
        // not, a statement for both is filed under IBar alone.
        if (s.ifNotBound && HasBinding(BindingId{contract.type, s.id}, InjectSources::Any))
            continue;
        s.bound.push_back(contract.type);
    }
    // With no contract left the statement is dropped before it claims its concrete type as single
    // or runs onRegistered.
    if (s.bound.empty())
        return;
    if (s.scope == ScopeType::Single && CreatesItsObject(s.kind)) {
        // The key is the concrete type without the identifier, so binding Foo AsSingle under two
        // identifiers throws as well. A parent or child container has its own set.
        if (!singles_.insert(s.concrete).second)
            throw InjectionException(
                "'" + std::string(s.concrete.Name()) +
                "' is bound AsSingle more than once in one container; bind it once to all "
                "its contracts or use AsCached.");
    }
    // The contracts share one statement and so one cached object: IFoo and IBar bound together
    // AsCached resolve to the same instance.
    for (TypeId type : s.bound)
        byId_[BindingId{type, s.id}].push_back(statement);
    statements_.push_back(statement);
    if (s.onRegistered)
        s.onRegistered(*this, s);
}

void DiContainer::AddDecorator(TypeId contract, Decorator decorator) {
    decorators_[contract].push_back(std::move(decorator));
}

void DiContainer::KeepAlive(std::shared_ptr<void> object) {
    // A shared_ptr<void> still runs the deleter of the original type, so objects of unrelated
    // types can share this list.
    keptAlive_.push_back(std::move(object));
}

// ---- Resolving.

bool DiContainer::HasBinding(const BindingId& id, InjectSources sources) const {
    // Parent skips this container only; the parent is then asked with Any, so its own ancestors
    // count too. No object is created by asking.
    if (sources != InjectSources::Parent) {
        auto found = byId_.find(id);
        if (found != byId_.end() && !found->second.empty())
            return true;
    }
    if (sources == InjectSources::Local)
        return false;
    std::shared_ptr<DiContainer> parent = LockParent();
    return parent && parent->HasBinding(id, InjectSources::Any);
}

void DiContainer::LocalMatches(const BindingId& id, std::vector<BindStatement*>& out) const {
    auto found = byId_.find(id);
    if (found == byId_.end())
        return;
    for (const auto& statement : found->second)
        out.push_back(statement.get());
}

Instance DiContainer::ResolveInstance(const BindingId& id, bool optional) {
    // Holds the container being searched, since the raw pointer in the loop does not own it.
    std::shared_ptr<DiContainer> keep = shared_from_this();
    for (DiContainer* container = this; container != nullptr;) {
        std::vector<BindStatement*> matches;
        container->LocalMatches(id, matches);
        // Ambiguity is judged within one container: a single binding here hides two in the parent,
        // while two here throw even for an optional dependency.
        if (matches.size() > 1)
            throw InjectionException("Found " + std::to_string(matches.size()) + " bindings of " +
                                     id.ToString() + " where one was expected" +
                                     ResolveChain::WhileBuilding() + ".");
        if (matches.size() == 1)
            return container->InstanceFor(*matches.front(), id.type);
        keep = container->LockParent();
        container = keep.get();
    }
    if (optional)
        return {};
    throw InjectionException(MissingMessage(id));
}

Instance DiContainer::ResolveLocalInstance(const BindingId& id, bool optional) {
    // Does not go up to the parents, so a binding found only there counts as missing.
    std::vector<BindStatement*> matches;
    LocalMatches(id, matches);
    if (matches.size() > 1)
        throw InjectionException("Found " + std::to_string(matches.size()) + " bindings of " + id.ToString() +
                                 " where one was expected" + ResolveChain::WhileBuilding() + ".");
    if (matches.size() == 1)
        return InstanceFor(*matches.front(), id.type);
    if (optional)
        return {};
    throw InjectionException(MissingMessage(id) +
                             " It is not bound in the sub-container that should export it.");
}

std::vector<Instance> DiContainer::ResolveAllInstances(const BindingId& id, InjectSources sources) {
    std::vector<Instance> all;
    std::shared_ptr<DiContainer> keep = shared_from_this();
    DiContainer* container = this;
    if (sources == InjectSources::Parent) {
        keep = LockParent();
        container = keep.get();
    }
    // Collects from the nearest container outwards, each in binding order: a child with A and a
    // parent with B and C give A, B, C. No match gives an empty list, not an error.
    while (container != nullptr) {
        std::vector<BindStatement*> matches;
        container->LocalMatches(id, matches);
        for (BindStatement* statement : matches)
            all.push_back(container->InstanceFor(*statement, id.type));
        if (sources == InjectSources::Local)
            break;
        keep = container->LockParent();
        container = keep.get();
    }
    return all;
}

Instance DiContainer::ProduceConcrete(BindStatement& statement) {
    if (statement.scope != ScopeType::Transient && statement.cached) {
        // A cached component that was destroyed is an error; it is not made anew, as earlier
        // receivers were given the old one.
        if (statement.cached->IsComponent() && !statement.cached->ComponentAlive())
            throw InjectionException("The component bound as " + statement.ContractNames() +
                                     " was destroyed" + ResolveChain::WhileBuilding() + ".");
        return *statement.cached;
    }
    ResolveChain::Frame frame(&statement, statement.concrete);
    Instance made = statement.source(*this, statement);
    if (made.IsEmpty())
        throw InjectionException("The source of " + statement.ContractNames() + " gave nothing (null)" +
                                 ResolveChain::WhileBuilding() + ".");
    // Zero means not yet stamped. Dependencies resolved by the source are finished first and get
    // lower numbers: if A needs B and both are new, B may get 1 and A 2. An instance that arrives
    // with a stamp keeps it.
    if (made.stamp == 0)
        made.stamp = NextStamp();
    // Cached only after the source succeeded, so a resolve that threw can be tried again.
    if (statement.scope != ScopeType::Transient)
        statement.cached = made;
    return made;
}

Instance DiContainer::InstanceFor(BindStatement& statement, TypeId contract) {
    const BindStatement::Contract* cast = statement.FindContract(contract);
    if (cast == nullptr)
        throw InjectionException("The binding of " + statement.ContractNames() + " does not answer to '" +
                                 std::string(contract.Name()) + "'.");
    // The cache holds the undecorated concrete object; the cast to the contract is done on each
    // call and comes before decoration, as decorators are filed by contract.
    return Decorate(statement, contract, cast->cast(ProduceConcrete(statement)));
}

Instance DiContainer::Decorate(BindStatement& statement, TypeId contract, Instance instance) {
    auto found = decorators_.find(contract);
    if (found == decorators_.end() || found->second.empty())
        return instance;
    const bool cache = statement.scope != ScopeType::Transient;
    if (cache) {
        auto decorated = statement.decorated.find(contract);
        // Once stored, the chain for this contract is fixed, and decorators added later do not
        // change it.
        if (decorated != statement.decorated.end())
            return decorated->second;
    }
    // A copy, because building a decorator may resolve or bind more and change the list during the
    // loop.
    const std::vector<Decorator> chain = found->second;
    for (const Decorator& decorator : chain)
        instance = decorator(*this, instance);
    if (cache)
        statement.decorated[contract] = instance;
    return instance;
}

void DiContainer::ResolveRoots() {
    FlushBindings();
    if (started_)
        return;
    // Set before objects are made, so a nested call stops above. Bindings are still flushed on
    // every call.
    started_ = true;
    // Creating an object may add bindings; the copy keeps the loop valid, and statements added
    // meanwhile are not visited by it.
    const std::vector<std::shared_ptr<BindStatement>> statements = statements_;
    for (const auto& statement : statements)
        if (statement->nonLazy && !statement->bound.empty())
            InstanceFor(*statement, statement->bound.front());
    // Copied after this container's own objects exist, so sub-containers created while making them
    // are started too, if still alive.
    const std::vector<std::weak_ptr<DiContainer>> children = children_;
    for (const auto& weak : children)
        if (std::shared_ptr<DiContainer> child = weak.lock())
            child->ResolveRoots();
}

std::uint64_t DiContainer::NextStamp() {
    // One counter serves all containers, so creation order can be compared across them. The first
    // stamp is 1, which leaves 0 free for unstamped.
    static std::uint64_t next = 0;
    return ++next;
}

void DiContainer::RequirePlain(const Instance& instance, const BindingId& id) {
    if (instance.IsComponent())
        throw InjectionException(id.ToString() + " is bound as a component: inject it as " +
                                 std::string(id.type.Name()) + "* or Engine::Ref" +
                                 ResolveChain::WhileBuilding() + ".");
}

void DiContainer::RequireComponent(const Instance& instance, const BindingId& id) {
    if (!instance.IsComponent())
        throw InjectionException(id.ToString() +
                                 " is bound as a plain object: inject it as std::shared_ptr<" +
                                 std::string(id.type.Name()) + ">" + ResolveChain::WhileBuilding() + ".");
    if (!instance.ComponentAlive())
        throw InjectionException("The component bound as " + id.ToString() + " was destroyed" +
                                 ResolveChain::WhileBuilding() + ".");
}

// ---- Context.

void DiContainer::SetContext(Scene scene, Transform* transform) {
    // The flag makes a null transform count as an answer: the search for a context stops here
    // instead of going on to the parent.
    hasContext_ = true;
    contextScene_ = scene;
    contextTransform_ = transform;
}

Scene DiContainer::ContextScene() const {
    if (hasContext_)
        return contextScene_;
    // Locks directly instead of through LockParent, so a destroyed parent gives an empty scene and
    // no exception.
    std::shared_ptr<DiContainer> parent = parent_.lock();
    return parent ? parent->ContextScene() : Scene();
}

Transform* DiContainer::ContextTransform() const {
    if (hasContext_)
        return contextTransform_.Get();
    std::shared_ptr<DiContainer> parent = parent_.lock();
    return parent ? parent->ContextTransform() : nullptr;
}

Transform& DiContainer::TransformGroup(const std::string& name) {
    // Looks for an existing object of that name first, so bindings naming the same group share it.
    // Only direct children of the context transform are searched or, without one, the root objects
    // of the scene.
    Transform* context = ContextTransform();
    if (context != nullptr) {
        for (int i = 0; i < context->childCount(); ++i)
            if (context->GetChild(i)->gameObject().name() == name)
                return *context->GetChild(i);
    } else {
        Scene scene = ContextScene();
        // The same fallback as in CreateContextObject, so a group created there is found by the
        // next search in that scene.
        if (!scene.isLoaded())
            scene = SceneManager::GetActiveScene();
        for (GameObject* root : scene.GetRootGameObjects())
            if (root->name() == name)
                return root->transform();
    }
    GameObject* group = CreateContextObject(*this, name);
    if (context != nullptr)
        group->transform().SetParent(context, false);
    return group->transform();
}

GameObject* CreateContextObject(DiContainer& container, std::string name) {
    Scene scene = container.ContextScene();
    if (!scene.isLoaded())
        scene = SceneManager::GetActiveScene();
    if (!scene.isLoaded())
        throw InvalidOperationException("No scene is loaded to create the game object '" + name + "' in.");
    return GameObject::Create(std::move(name), scene);
}

} // namespace Engine::DI
