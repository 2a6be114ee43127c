#include "packages/analytics/RegisterAnalyticsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "packages/analytics/AnalyticsSettings.h"

namespace Kelmora::Analytics {

void RegisterAnalyticsTypes() {
    Engine::TypeRegistry::Register<AnalyticsSettings>();
}

} // namespace Kelmora::Analytics
