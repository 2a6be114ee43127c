#pragma once

#include "packages/addressable-assets/Runtime/Requests/IAddressableRequest.h"

#include <memory>
#include <string>

namespace Kelmora::AddressableAssets::Requests {

// A request whose result type is hidden behind a shared pointer, so that a client interface can run
// requests of every result type through one virtual operation.
class IErasedAddressableRequest : public IAddressableRequest<std::shared_ptr<void>> {
public:
    // The full name of the hidden result type, for log lines.
    std::string ResultTypeName() const override = 0;
};

} // namespace Kelmora::AddressableAssets::Requests
