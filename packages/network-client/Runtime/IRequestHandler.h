#pragma once

#include "engine/core/IDisposable.h"
#include "engine/tasks/Task.h"
#include "packages/network-client/Runtime/IResponse.h"
#include "packages/network-client/Runtime/Status.h"

#include <memory>

namespace Kelmora::NetworkClient {

// A request sent in the background: its state, and a task that ends with its reply.
class IRequestHandler : public Engine::IDisposable {
public:
    virtual Kelmora::NetworkClient::Status GetStatus() const = 0;
    virtual bool IsSuccess() const = 0;
    virtual Engine::Task<std::shared_ptr<IResponse>> CompleteTask() const = 0;
    virtual void Cancel() = 0;
};

} // namespace Kelmora::NetworkClient
