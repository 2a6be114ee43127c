/*
 * Supplies small greeters, counters and disposables for the container tests to bind. Behaviour is
 * observed through two pieces of shared state, the journal and the build count, which outlive a
 * single test and so have to be reset by the tests that read them.
 */
#pragma once

// Small classes shared by the container tests.

#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"

#include <memory>
#include <string>
#include <vector>

namespace DiTests {

// What happened, in order; each test clears it.
std::vector<std::string>& Journal();

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class ICounter {
public:
    virtual ~ICounter() = default;
    virtual int Next() = 0;
};

// Counts how many were built since the last Reset.
class Counted {
public:
    Counted() { ++Built(); }
    // Returns a reference so that a test can start afresh by assigning 0.
    static int& Built();
};

class Greeter : public IGreeter, public Counted {
public:
    std::string Greet() const override { return "hello"; }
};

class LoudGreeter : public IGreeter {
public:
    std::string Greet() const override { return "HELLO"; }
};

// The Interfaces alias names both contracts for the container. The count belongs to the instance,
// so it carries on when both contracts lead to one object.
class GreeterAndCounter : public IGreeter, public ICounter, public Counted {
public:
    using Interfaces = Engine::DI::Interfaces<IGreeter, ICounter>;
    std::string Greet() const override { return "both"; }
    int Next() override { return ++count; }

private:
    int count = 0;
};

// The greeter is public so that a test can compare which instance was injected.
class Polite : public Counted {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<IGreeter>>;
    explicit Polite(std::shared_ptr<IGreeter> greeter) : greeter(std::move(greeter)) {}
    std::shared_ptr<IGreeter> greeter;
};

// Appends "Dispose <name>" to the journal.
class JournalDisposable : public Engine::IDisposable {
public:
    explicit JournalDisposable(std::string name) : name(std::move(name)) {}
    void Dispose() override { Journal().push_back("Dispose " + name); }

private:
    std::string name;
};

} // namespace DiTests

// The registered name is what failure messages print, as in "Unable to resolve
// 'DiTests.IGreeter'".
ENGINE_TYPE_NAME(DiTests::IGreeter, "DiTests.IGreeter")
ENGINE_TYPE_NAME(DiTests::Greeter, "DiTests.Greeter")
ENGINE_TYPE_NAME(DiTests::Polite, "DiTests.Polite")
