#pragma once

namespace Kelmora::Analytics {

// Registers the analytics package's asset types with the type registry.
void RegisterAnalyticsTypes();

} // namespace Kelmora::Analytics
