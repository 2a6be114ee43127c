/*
 * Adds no members to IIntegration; the separate type lets the container bind and resolve this one
 * integration by itself.
 */
#pragma once

#include "engine/core/TypeName.h"
#include "packages/integrations/Runtime/Scripts/IIntegration.h"

namespace Kelmora::Integrations::Adapters::AppsFlyer {

// The attribution integration.
class IAppsFlyer : public IIntegration {};

} // namespace Kelmora::Integrations::Adapters::AppsFlyer

ENGINE_TYPE_NAME(Kelmora::Integrations::Adapters::AppsFlyer::IAppsFlyer,
                 "Kelmora.Integrations.Adapters.AppsFlyer.IAppsFlyer")
