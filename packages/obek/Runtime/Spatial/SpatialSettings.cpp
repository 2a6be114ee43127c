/*
 * Binds each fall-off setting to the field name it is described by; the strings stand apart from
 * the member names, so renaming a member need not change its field.
 */
#include "packages/obek/Runtime/Spatial/SpatialSettings.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::AudioModule::Spatial {

void SpatialSettings::Describe(Engine::TypeDescription<SpatialSettings>& type) {
    type.Field("isBox", &SpatialSettings::isBox)
        .Field("zoneRadius", &SpatialSettings::zoneRadius)
        .Field("zoneBounds", &SpatialSettings::zoneBounds)
        .Field("cutoffDistance", &SpatialSettings::cutoffDistance)
        .Field("cutoffVolume", &SpatialSettings::cutoffVolume)
        .Field("spatial", &SpatialSettings::spatial);
}

} // namespace Kelmora::AudioModule::Spatial
