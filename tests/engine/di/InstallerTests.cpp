/*
 * Tests how installers add bindings to a container and in what order, with the shared journal
 * recording the steps. RootInstaller installs two others into its own container; one of them fills
 * a sub container through a virtual method that a derived installer extends. Further tests cover
 * an installer built from an argument plus a resolved dependency, and the period in which
 * Container() may be called.
 */
#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "tests/engine/di/DiTestTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine::DI;
using DiTests::Journal;
using Strings = std::vector<std::string>;

namespace {

struct Settings {
    std::string url;
};

// The string in the Inject alias comes from WithArguments in ChainInstaller, so the child needs no
// string binding.
class Named : public DiTests::IGreeter {
public:
    using Inject = Engine::DI::Inject<std::string>;
    explicit Named(std::string name) : name(std::move(name)) {}
    std::string Greet() const override { return name; }

private:
    std::string name;
};

// An installer meant to be derived from: its second step can be extended.
class ChainInstaller : public Installer {
public:
    void InstallBindings() override {
        Journal().push_back("base bindings");
        auto child = Container().CreateSubContainer();
        DecorateChain(*child);
        // A resolve of IGreeter in the parent is passed on to the child, where it finds the Named
        // that DecorateChain has bound.
        Container().Bind<DiTests::IGreeter>().FromSubContainerResolve().ByInstance(child).AsSingle();
    }

protected:
    // Called after the child is created and before the parent binds to it. An override that skips
    // this base version has to bind IGreeter itself, or the child has no greeter of its own to
    // offer.
    virtual void DecorateChain(DiContainer& child) {
        Journal().push_back("base chain");
        child.Bind<DiTests::IGreeter>().To<Named>().AsSingle().WithArguments(std::string("base"));
    }
};

class GameChainInstaller : public ChainInstaller {
protected:
    void DecorateChain(DiContainer& child) override {
        ChainInstaller::DecorateChain(child);
        Journal().push_back("game chain");
        // This int goes into the child alone. The parent still resolves int to the port from
        // LeafInstaller, 443 in the test.
        child.Bind<int>().FromInstance(9);
    }
};

class LeafInstaller : public Installer {
public:
    // There is no Inject alias here; both values come straight from the Install call.
    LeafInstaller(std::shared_ptr<Settings> settings, int port) : settings(std::move(settings)), port(port) {}
    void InstallBindings() override {
        Journal().push_back("leaf " + settings->url + ":" + std::to_string(port));
        Container().Bind<Settings>().FromInstance(settings);
        // The installer outlives its InstallBindings: the method may use its members later.
        Container().Bind<int>().FromMethod([this] { return port; });
    }

private:
    std::shared_ptr<Settings> settings;
    int port;
};

class RootInstaller : public Installer {
public:
    explicit RootInstaller(std::string url) : url(std::move(url)) {}
    void InstallBindings() override {
        Journal().push_back("root");
        // Install runs the nested installer to its end before it returns, so the leaf entry stands
        // in the journal ahead of those from the chain installer.
        Container().Install<LeafInstaller>(std::make_shared<Settings>(Settings{url}), 443);
        Container().Install<GameChainInstaller>();
    }

private:
    std::string url;
};

// An installer whose constructor takes an argument and a dependency of the container.
class InjectedInstaller : public Installer {
public:
    using Inject = Engine::DI::Inject<std::string, std::shared_ptr<Settings>>;
    InjectedInstaller(std::string suffix, std::shared_ptr<Settings> settings)
        : suffix(std::move(suffix)), settings(std::move(settings)) {}
    // Settings are read during installation, so they must be bound before this installer runs.
    // What gets bound is the finished text: "host" and "/api" give "host/api".
    void InstallBindings() override { Container().Bind<std::string>().FromInstance(settings->url + suffix); }

private:
    std::string suffix;
    std::shared_ptr<Settings> settings;
};

} // namespace

TEST(Installers, InstallOtherInstallersWithArgumentsAndExtendAnOverridableStep) {
    Journal().clear();
    auto container = DiContainer::Create();
    container->Install<RootInstaller>("https://kelmora.example");
    EXPECT_EQ(Journal(), (Strings{"root", "leaf https://kelmora.example:443", "base bindings", "base chain",
                                  "game chain"}));
    EXPECT_EQ(container->Resolve<std::shared_ptr<Settings>>()->url, "https://kelmora.example");
    EXPECT_EQ(container->Resolve<int>(), 443);
    EXPECT_EQ(container->Resolve<std::shared_ptr<DiTests::IGreeter>>()->Greet(), "base");
}

TEST(Installers, AnInstallerWithAnInjectAliasIsBuiltThroughTheContainer) {
    auto container = DiContainer::Create();
    container->Bind<Settings>().FromInstance(std::make_shared<Settings>(Settings{"host"}));
    // The argument is a std::string, the type listed in the Inject alias, and fills the first
    // parameter; Settings is left for the container to resolve.
    container->Install<InjectedInstaller>(std::string("/api"));
    EXPECT_EQ(container->Resolve<std::string>(), "host/api");
}

TEST(Installers, TheContainerIsOnlyAvailableWhileInstalling) {
    struct Peeking : Installer {
        void InstallBindings() override {}
        // Calls Container() from outside InstallBindings, which the test does both before and
        // after an installation.
        DiContainer& Peek() const { return Container(); }
    } installer;
    EXPECT_THROW(installer.Peek(), Engine::InvalidOperationException);
    auto container = DiContainer::Create();
    container->Install(installer);
    // The installer object lives on after Install, but its access to the container ended when
    // InstallBindings was done, so the call throws as it did at first.
    EXPECT_THROW(installer.Peek(), Engine::InvalidOperationException);
}
