/*
 * Gives the app-services integration an interface type of its own, adding no members to
 * IIntegration, so it can be asked for by type.
 */
#pragma once

#include "engine/core/TypeName.h"
#include "packages/integrations/Runtime/Scripts/IIntegration.h"

namespace Kelmora::Integrations::Adapters::Firebase {

// The app-services integration.
class IFirebase : public IIntegration {};

} // namespace Kelmora::Integrations::Adapters::Firebase

ENGINE_TYPE_NAME(Kelmora::Integrations::Adapters::Firebase::IFirebase, "Kelmora.Integrations.Adapters.Firebase.IFirebase")
