#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/IDisposable.h"

#include <optional>
#include <vector>

namespace Kelmora::Common {

// Holds at most one cancellation source and swaps it in one step, so that each new run of an operation
// cancels the run it supersedes:
//
//   void Play(Clip clip) {
//       reload.CancelAndReload();                  // the previous Play's token ends here
//       PlayAsync(clip, reload.Token()).Forget();
//   }
//
// A source that is replaced or dropped is always cancelled first (unless it already was) and then
// disposed; the holder never keeps a disposed source. Destruction does the same as Dispose().
// A linked source that ends because a parent token ended stays held (IsValid() stays true) until the
// next Cancel or CancelAndReload. Main thread only.
class ReloadableCancellationTokenSource final : public Engine::IDisposable {
public:
    // Holds a fresh source.
    ReloadableCancellationTokenSource();
    // Holds a fresh source when `shouldInitialize`, none otherwise.
    explicit ReloadableCancellationTokenSource(bool shouldInitialize);
    // Holds a fresh source linked to `token`.
    explicit ReloadableCancellationTokenSource(Engine::CancellationToken token);
    // The moved-from holder holds none.
    ReloadableCancellationTokenSource(ReloadableCancellationTokenSource&& other) noexcept;
    // Cancels and drops the source held before.
    ReloadableCancellationTokenSource& operator=(ReloadableCancellationTokenSource&& other) noexcept;
    ReloadableCancellationTokenSource(const ReloadableCancellationTokenSource&) = delete;
    ReloadableCancellationTokenSource& operator=(const ReloadableCancellationTokenSource&) = delete;
    ~ReloadableCancellationTokenSource() override;

    // A holder that holds no source.
    static ReloadableCancellationTokenSource CreateCancelled();

    // The held source's token. Throws InvalidOperationException while no source is held.
    Engine::CancellationToken Token() const;
    bool IsValid() const { return tokenSource.has_value(); }

    // Cancels the held source (unless cancellation was already requested on it), disposes it and holds
    // none. Nothing when none is held. An AggregateException from the token's callbacks propagates after
    // the source is dropped.
    void Cancel();
    // Cancel(), then hold a fresh, unlinked source.
    void CancelAndReload();
    // Cancel(), then hold a fresh source linked to both tokens.
    void CancelAndReload(Engine::CancellationToken token1, Engine::CancellationToken token2);
    // Cancel(), then hold a fresh source linked to every token (any number, none included).
    void CancelAndReload(const std::vector<Engine::CancellationToken>& tokens);

    // Same as Cancel().
    void Dispose() override;

private:
    void Hold(Engine::CancellationTokenSource source);

    std::optional<Engine::CancellationTokenSource> tokenSource;
};

} // namespace Kelmora::Common
