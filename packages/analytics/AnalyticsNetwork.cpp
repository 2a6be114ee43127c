/*
 * Delivers analytics events through a persistent queue and sends profiles directly. An event is
 * wrapped in an envelope, queued with its endpoint and posted in batches by ProcessQueue, which
 * removes entries only after SendEventInternal reports them as done. Initialize must run before
 * the first event, and CommitState writes whatever is still unsent back to storage. Profile calls
 * bypass the queue, so their failures reach the caller through the returned task and nothing here
 * retries them.
 */
#include "packages/analytics/AnalyticsNetwork.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/ExceptionAs.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/tasks/Waits.h"
#include "engine/web/WebRequestException.h"

#include <algorithm>

namespace Kelmora::Analytics {

using State::AnalyticsNetworkQueue;

AnalyticsNetwork::AnalyticsNetwork(std::shared_ptr<NetworkClient::INetworkClient> networkClient,
                                   std::shared_ptr<IAnalyticsSettings> settings,
                                   std::shared_ptr<QueueStorage> persistantCache,
                                   std::shared_ptr<KelmoralyticEventDataFactory> eventDataFactory,
                                   Engine::CancellationToken cancellationToken)
    : persistantCache(std::move(persistantCache)), networkClient(std::move(networkClient)),
      settings(std::move(settings)), cancellationToken(std::move(cancellationToken)),
      eventDataFactory(std::move(eventDataFactory)) {
    if (!this->persistantCache)
        throw Engine::ArgumentNullException("persistantCache");
    if (!this->networkClient)
        throw Engine::ArgumentNullException("networkClient");
    if (!this->settings)
        throw Engine::ArgumentNullException("settings");
    if (!this->eventDataFactory)
        throw Engine::ArgumentNullException("eventDataFactory");
}

void AnalyticsNetwork::Initialize() {
    // With nothing stored, an empty queue is used. Having a value at all marks the queue as
    // loaded, which EnqueueEvent and ProcessQueue both check.
    pendingEvents = persistantCache->LoadData().value_or(AnalyticsNetworkQueue{});
}

void AnalyticsNetwork::CommitState() {
    // Before Initialize there is nothing to save, and skipping the write keeps the stored queue
    // from being overwritten.
    if (pendingEvents)
        persistantCache->SaveData(*pendingEvents);
}

void AnalyticsNetwork::SendKelmoralyticsEvent(const std::string& userId,
                                              std::shared_ptr<const AnalyticsEvent> analyticsEvent) {
    KelmoralyticEventData envelope = eventDataFactory->Create(userId, std::move(analyticsEvent));
    // The URL is stored with the entry, so a later change in settings does not redirect events
    // that are already queued.
    EnqueueEvent(Engine::Json(envelope), settings->GetEventUrl());
}

void AnalyticsNetwork::EnqueueEvent(Engine::Json rawEvent, std::string endpoint) {
    if (!pendingEvents)
        throw Engine::InvalidOperationException("The analytics queue is not loaded: Initialize has not run.");
    pendingEvents->Enqueue(std::move(rawEvent), std::move(endpoint));
    // Only an entry added to an empty queue starts a pass. A running pass picks up later entries
    // by itself, because its loop reads Count again each time round; when entries wait with no
    // pass running, DispatchEventQueue has to be called.
    if (pendingEvents->Count() == 1)
        DispatchEventQueue();
}

void AnalyticsNetwork::DispatchEventQueue() {
    TryProcessEventQueue().Forget();
}

Engine::Task<void> AnalyticsNetwork::TryProcessEventQueue() {
    // shared_from_this keeps the network object alive until the pass ends, which requires that a
    // shared pointer already owns it.
    return ProcessQueue(shared_from_this());
}

// Sends the queue from the front until it is empty, the token ends or an error stops it. The batch
// size adapts: it halves after a rejected post and doubles after a full success, between 1 and the
// configured maximum. With a maximum of 10, a rejection of 10 leads to 5, and a success with 5
// goes back to 10.
Engine::Task<void> AnalyticsNetwork::ProcessQueue(std::shared_ptr<AnalyticsNetwork> self) {
    // One pass at a time: two passes together could both send the same front entries.
    if (self->queueInProgress || !self->pendingEvents)
        co_return;
    Engine::Debug::Log("Enter eventQueue");
    self->queueInProgress = true;
    // The minimum of 1 matters: a batch of 0 would send nothing, count as a success and remove
    // nothing, so the loop would never end.
    const std::size_t maxBatch = static_cast<std::size_t>(std::max(1, self->settings->MaxBatchedEventsCount()));
    // Seconds to whole milliseconds, for example 2.5 becomes 2500.
    const int delay = static_cast<int>(self->settings->WakeUpDelayInSec() * 1000.0f);
    const Engine::CancellationToken token = self->cancellationToken;
    std::size_t batch = maxBatch;
    std::exception_ptr stop;
    while (self->pendingEvents->Count() > 0 && !token.IsCancellationRequested()) {
        // Close to the end of the queue the batch shrinks to what is left, so sending all of it
        // still counts as a full batch below.
        batch = std::min(self->pendingEvents->Count(), batch);
        BatchOutcome outcome;
        std::exception_ptr failure;
        try {
            outcome = co_await SendEventInternal(self->networkClient, self->pendingEvents->GetEntries(batch), token);
        } catch (...) {
            // The exception is stored and examined after the handler, because C++ does not allow
            // co_await inside a catch block and a retry has to wait.
            failure = std::current_exception();
        }
        bool wait = false;
        if (!failure && outcome.success) {
            Engine::Debug::Log(Engine::Format("Отправлено {0} событий", outcome.count));
            // Entries leave the queue only after a successful send, so one that is in flight when
            // the state is saved is kept and may be sent twice, but is not lost.
            self->pendingEvents->Dequeue(outcome.count);
            // A smaller count means the batch was cut at a change of endpoint, which says nothing
            // about a good size, so the size stays as it is.
            if (outcome.count == batch)
                batch = std::min(maxBatch, 2 * batch);
        } else if (!failure) {
            // A smaller batch may get through where a larger one was rejected; the lower limit of
            // 1 keeps the loop sending.
            batch = std::max<std::size_t>(1, batch / 2);
            wait = true;
        } else if (const auto* web = Engine::ExceptionAs<Engine::Web::WebRequestException>(failure)) {
            if (web->Result() != Engine::Web::WebResult::ConnectionError) {
                Engine::Debug::LogWarning(Engine::Format(
                    "Очередь событий не синхронизирована из-за сетевой ошибки. Была попытка отправки {0} событий", batch));
                break;
            }
            // With no connection the batch size is not to blame, so the same size is tried again
            // after the delay.
            wait = true;
        } else {
            stop = failure;
            break;
        }
        if (wait) {
            try {
                // Real time, so the retry delay does not stretch or stop with the game's time
                // scale.
                co_await Engine::Delay(delay, Engine::DelayType::Realtime, Engine::PlayerLoopTiming::Update, token);
            } catch (...) {
                stop = std::current_exception();
            }
            if (stop)
                break;
        }
    }
    // Must be reset before the rethrow; if it stayed true, every later pass would return at once.
    self->queueInProgress = false;
    if (stop)
        std::rethrow_exception(stop);
}

// Posts the leading entries that share one endpoint and reports how many were dealt with. It is
// static and takes the client and the entries by value, so the coroutine owns what it uses while
// it is suspended.
Engine::Task<AnalyticsNetwork::BatchOutcome> AnalyticsNetwork::SendEventInternal(
    std::shared_ptr<NetworkClient::INetworkClient> client, std::vector<AnalyticsNetworkQueue::Entry> entries,
    Engine::CancellationToken token) {
    const std::string endpoint = entries.empty() ? std::string() : entries.front().endpoint;
    Engine::Json payload = Engine::Json::array();
    std::size_t count = 0;
    // Stops at the first different endpoint: for entries to A, A, B it sends two and leaves B for
    // the next round.
    while (count < entries.size() && entries[count].endpoint == endpoint)
        payload.push_back(entries[count++].payload);
    if (endpoint.empty()) {
        Engine::Debug::LogWarning(
            Engine::Format("Пропущено {0} ивентов из-за невалидного endpoint\n{1}", count, payload.dump()));
        // Reported as success so that the caller removes these entries; otherwise they would block
        // everything queued behind them.
        co_return BatchOutcome{true, count};
    }
    std::optional<std::string> failed;
    bool cancelled = false;
    try {
        Engine::Task<void> post =
            client->Post(endpoint, NetworkClient::RequestPayload(std::move(payload))).RequireAuthentication().ExecuteAsync(token);
        co_await std::move(post);
    } catch (const Engine::OperationCanceledException&) {
        // A cancelled post counts as not sent, so its entries stay in the queue.
        cancelled = true;
    } catch (const Engine::Web::WebRequestException& error) {
        // Connection errors go on to ProcessQueue, which retries without shrinking the batch;
        // other web errors become a failed outcome, which halves it.
        if (error.Result() == Engine::Web::WebResult::ConnectionError)
            throw;
        failed = Engine::Format("Не удалось отправить {0} события из-за ошибки {1}: {2} - {3}", count,
                                Engine::Web::ToString(error.Result()), error.ResponseCode(), error.Error());
    }
    if (failed) {
        Engine::Debug::LogError(*failed);
        co_return BatchOutcome{false, 0};
    }
    if (cancelled)
        co_return BatchOutcome{false, 0};
    co_return BatchOutcome{true, count};
}

Engine::Task<void> AnalyticsNetwork::SendPermanentProfile(std::string userId,
                                                          Events::PermanentProfileEvent permanentEvent,
                                                          Engine::CancellationToken token) {
    return SendProfile("POST", std::move(userId), permanentEvent.ToJson(), std::move(token));
}

Engine::Task<void> AnalyticsNetwork::SendProfileUpdate(std::string userId, Events::VolatileProfileEvent volatileEvent,
                                                       Engine::CancellationToken token) {
    return SendProfile("PUT", std::move(userId), volatileEvent.ToJson(), std::move(token));
}

Engine::Task<void> AnalyticsNetwork::SendProfile(std::string method, std::string userId, Engine::Json body,
                                                 Engine::CancellationToken token) {
    // Any method other than "POST" is sent as PUT. The payload is moved in only one branch of the
    // choice, so it is not used twice.
    const std::string url = settings->GetProfileUrl(userId);
    NetworkClient::RequestPayload payload(std::move(body));
    NetworkClient::RequestBuilder builder =
        method == "POST" ? networkClient->Post(url, std::move(payload)) : networkClient->Put(url, std::move(payload));
    return builder.WithHeader(XMarketInstallHeader, GetStoreId()).RequireAuthentication().ExecuteAsync(std::move(token));
}

std::string AnalyticsNetwork::GetStoreId() {
    const std::string& installer = Engine::Application::installerName();
    // An empty installer name becomes "unknown", so the header is never sent blank.
    return installer.empty() ? "unknown" : installer;
}

} // namespace Kelmora::Analytics
