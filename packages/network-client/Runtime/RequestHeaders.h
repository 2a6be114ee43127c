#pragma once

#include "packages/network-client/Runtime/PooledPairList.h"

#include <string>

namespace Kelmora::NetworkClient {

// Header name and value pairs in the order first added; names compare exactly. Pooled and move-only.
class RequestHeaders : public PooledPairList<RequestHeaders, std::string> {};

} // namespace Kelmora::NetworkClient
