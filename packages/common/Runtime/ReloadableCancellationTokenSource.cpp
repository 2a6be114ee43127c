#include "packages/common/Runtime/ReloadableCancellationTokenSource.h"

#include "engine/core/Exceptions.h"

#include <utility>

namespace Kelmora::Common {

using Engine::CancellationToken;
using Engine::CancellationTokenSource;

ReloadableCancellationTokenSource::ReloadableCancellationTokenSource() : tokenSource(std::in_place) {}

ReloadableCancellationTokenSource::ReloadableCancellationTokenSource(bool shouldInitialize) {
    if (shouldInitialize)
        tokenSource.emplace();
}

ReloadableCancellationTokenSource::ReloadableCancellationTokenSource(CancellationToken token)
    : tokenSource(CancellationTokenSource::CreateLinkedTokenSource(std::move(token))) {}

ReloadableCancellationTokenSource::ReloadableCancellationTokenSource(
    ReloadableCancellationTokenSource&& other) noexcept
    : tokenSource(std::move(other.tokenSource)) {
    other.tokenSource.reset();
}

ReloadableCancellationTokenSource&
ReloadableCancellationTokenSource::operator=(ReloadableCancellationTokenSource&& other) noexcept {
    if (this != &other) {
        try {
            Cancel();
        } catch (...) {
            // The replaced source is dropped either way; its callbacks' failures have no caller here.
        }
        tokenSource = std::move(other.tokenSource);
        other.tokenSource.reset();
    }
    return *this;
}

ReloadableCancellationTokenSource::~ReloadableCancellationTokenSource() {
    try {
        Cancel();
    } catch (...) {
        // A destructor cannot report the callbacks' failures; the source is dropped all the same.
    }
}

ReloadableCancellationTokenSource ReloadableCancellationTokenSource::CreateCancelled() {
    return ReloadableCancellationTokenSource(false);
}

CancellationToken ReloadableCancellationTokenSource::Token() const {
    if (!tokenSource)
        throw Engine::InvalidOperationException(
            "ReloadableCancellationTokenSource holds no cancellation source: read Token only while IsValid "
            "is true, after construction with a source or after CancelAndReload.");
    return tokenSource->Token();
}

void ReloadableCancellationTokenSource::Cancel() {
    if (!tokenSource)
        return;
    // Dropped before cancelling, so that a callback that reloads this holder finds it empty; the local
    // source is disposed when it goes, even if a callback throws.
    CancellationTokenSource source = std::move(*tokenSource);
    tokenSource.reset();
    if (!source.IsCancellationRequested())
        source.Cancel();
}

void ReloadableCancellationTokenSource::CancelAndReload() {
    Cancel();
    Hold(CancellationTokenSource());
}

void ReloadableCancellationTokenSource::CancelAndReload(CancellationToken token1, CancellationToken token2) {
    Cancel();
    Hold(CancellationTokenSource::CreateLinkedTokenSource(std::move(token1), std::move(token2)));
}

void ReloadableCancellationTokenSource::CancelAndReload(const std::vector<CancellationToken>& tokens) {
    Cancel();
    Hold(CancellationTokenSource::CreateLinkedTokenSource(tokens));
}

void ReloadableCancellationTokenSource::Dispose() {
    Cancel();
}

void ReloadableCancellationTokenSource::Hold(CancellationTokenSource source) {
    // A callback run by Cancel() may have reloaded this holder already: that source is superseded too.
    Cancel();
    tokenSource.emplace(std::move(source));
}

} // namespace Kelmora::Common
