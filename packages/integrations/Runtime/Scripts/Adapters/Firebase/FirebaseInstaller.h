#pragma once

#include "engine/core/TypeName.h"
#include "packages/integrations/Runtime/Scripts/Adapters/AdapterInstaller.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/IFirebase.h"

namespace Kelmora::Integrations::Adapters::Firebase {

// On a device: IFirebaseInitializer to FirebaseInitializer, IFirebase to FirebaseIntegration and
// ICrashReporting to FirebaseCrashlytics, all single. In the editor: IFirebase to FirebaseIntegrationStub
// (single), and IFirebaseInitializer and ICrashReporting to that same stub, resolved through IFirebase.
class FirebaseInstaller : public AdapterInstaller<IFirebase> {
protected:
    void InstallBuildIntegration() override;
    void InstallEditorIntegration() override;
};

} // namespace Kelmora::Integrations::Adapters::Firebase

ENGINE_TYPE_NAME(Kelmora::Integrations::Adapters::Firebase::FirebaseInstaller,
                 "Kelmora.Integrations.Adapters.Firebase.FirebaseInstaller")
