#pragma once

namespace Kelmora::Backend {

struct BackendConstants {
    // The installing store's package name on registration.
    static constexpr const char* XMarketInstallHeader = "X-Market-Install";
};

} // namespace Kelmora::Backend
