/*
 * Gathers in one call the type registrations that a round's scenes and templates rely on. Engine
 * modules and the audio package come first, then this folder's own records and components, then
 * the groups that have a registration function of their own. Nothing is returned or remembered
 * here; the result lives in the type registry.
 */
#include "Scripts/Gameplay/RegisterGameplayTypes.h"

#include "Scripts/Animations/AnimatorStateChanger.h"
#include "Scripts/Haptics/RegisterFeedbackTypes.h"
#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/DangerZone/ShrinkPhase.h"
#include "Scripts/DangerZone/ZoneTimer.h"
#include "Scripts/DangerZone/ZoneUnit.h"
#include "Scripts/Gameplay/Boosters/RegisterBoosterTypes.h"
#include "Scripts/Gameplay/BotBehavior/RegisterBotBehaviorTypes.h"
#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdLeaderBot.h"
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/GameplayInstaller.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/HapticsFeedback.h"
#include "Scripts/Gameplay/Obstacles/CatCarrier.h"
#include "Scripts/Gameplay/PlayerMovement.h"
#include "Scripts/Gameplay/PlayerSkinData.h"
#include "Scripts/Gameplay/SceneEventCall.h"
#include "Scripts/Gameplay/Spawners/RegisterSpawnerTypes.h"
#include "Scripts/Gameplay/UI/LeaderUI.h"
#include "Scripts/Gameplay/UI/UnitUI.h"
#include "Scripts/Gameplay/UnitSkinData.h"
#include "Scripts/Gameplay/UnitTrigger.h"

#include "packages/addressable-assets/Runtime/AssetReferenceScene.h"
#include "packages/haptics/Runtime/Scripts/HapticCue.h"
#include "packages/obek/Runtime/RegisterObekTypes.h"

#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/behavior/RegisterBehaviorTypes.h"
#include "engine/input/RegisterInputTypes.h"
#include "engine/navigation/RegisterNavigationTypes.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/rendering/RegisterRenderingTypes.h"
#include "engine/ui/RegisterUiTypes.h"

namespace Game::Gameplay {

// No flag guards against a second run, so the promise that calling twice is harmless rests on each
// function called here and on the registry accepting repeats. A registration function added to
// this list has to accept them too.
void RegisterGameplayTypes() {
    Engine::RegisterPhysicsTypes();
    Engine::RegisterNavigationTypes();
    Engine::RegisterRenderingTypes();
    Engine::UI::RegisterUiTypes();
    Engine::RegisterAnimationTypes();
    Engine::RegisterInputTypes();
    Engine::RegisterBehaviorTypes();
    Kelmora::AudioModule::RegisterObekTypes();

    // Records nested in other types are listed beside their owners: PlayerSkinData holds a vector
    // of UnitSkinData, and both are named. PlayerSkinSelection is left out because it has no
    // described fields; it receives the settings by injection and keeps its index in memory.
    Engine::TypeRegistry::Register<
        Kelmora::Haptics::HapticCue, Kelmora::AddressableAssets::AssetReferenceScene, UnitSkinData,
        PlayerSkinData, HapticsFeedback, SceneEventCall, GameplaySettings, GameplayInstaller, CrowdLeader,
        CrowdUnit, UnitTrigger, UI::UnitUI, UI::LeaderUI, Obstacles::CatCarrier, DangerZone::ZoneUnit>();
    Engine::TypeRegistry::Register<DangerZone::ShrinkPhase, DangerZone::DangerZoneController,
                                   DangerZone::ZoneTimer>();
    Engine::TypeRegistry::Register<Animations::AnimatorStateChanger, PlayerMovement, CrowdLeaderPlayer,
                                   CrowdLeaderBot>();
    // These groups name their own types, so a new spawner, for example, goes into
    // RegisterSpawnerTypes and not into the lists above.
    Boosters::RegisterBoosterTypes();
    BotBehavior::RegisterBotBehaviorTypes();
    RegisterSpawnerTypes();
    Haptics::RegisterFeedbackTypes();
}

} // namespace Game::Gameplay
