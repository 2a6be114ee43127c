/*
 * Stands in for a real request so that tests can decide how each attempt ends and count sends and
 * clears. SendAsync and ClearAsync write to one shared state, which the accessors read back.
 */
#pragma once

#include "engine/core/Exceptions.h"
#include "engine/tasks/Waits.h"
#include "packages/addressable-assets/Runtime/Requests/IAddressableRequest.h"

#include <exception>
#include <memory>
#include <vector>

namespace AddressableTests {

// A request whose attempts are scripted: each waits its milliseconds of game time, then fails with
// its error or gives true. Attempts beyond the script succeed at once.
class ScriptedRequest : public Kelmora::AddressableAssets::Requests::IAddressableRequest<bool> {
public:
    struct Attempt {
        int milliseconds = 0;
        std::exception_ptr error;
    };

    // The script is fixed here; attempts take its entries in order.
    explicit ScriptedRequest(std::vector<Attempt> script) : state(std::make_shared<State>()) {
        state->script = std::move(script);
    }

    Engine::Task<bool> SendAsync(Engine::CancellationToken token) override { return Send(state, std::move(token)); }
    Engine::Task<void> ClearAsync(Engine::CancellationToken token) override {
        // The token is recorded during the call, so ClearCount is right even before the task is
        // awaited.
        state->clearTokens.push_back(token);
        return Cleared();
    }

    int Sent() const { return state->sent; }
    int ClearCount() const { return static_cast<int>(state->clearTokens.size()); }
    const std::vector<Engine::CancellationToken>& ClearTokens() const { return state->clearTokens; }

private:
    // Shared with running attempts, so it outlives the request if an attempt is still waiting.
    struct State {
        std::vector<Attempt> script;
        int sent = 0;
        std::vector<Engine::CancellationToken> clearTokens;
    };

    static Engine::Task<void> Cleared() { co_return; }
    // Static, with the state passed by value, so that the coroutine frame owns it and never
    // touches the request object.
    static Engine::Task<bool> Send(std::shared_ptr<State> state, Engine::CancellationToken token) {
        const std::size_t index = static_cast<std::size_t>(state->sent++);
        if (index >= state->script.size())
            co_return true;
        const Attempt attempt = state->script[index];
        // With zero milliseconds nothing is awaited, so the attempt ends without needing a frame.
        if (attempt.milliseconds > 0)
            co_await Engine::Delay(attempt.milliseconds, token);
        if (attempt.error)
            std::rethrow_exception(attempt.error);
        co_return true;
    }

    std::shared_ptr<State> state;
};

} // namespace AddressableTests
