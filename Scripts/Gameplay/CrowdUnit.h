#pragma once

#include "Scripts/Gameplay/ComponentPrefabFactory.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/UnitType.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fwd.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

#include <memory>

namespace Game::Gameplay {

class CrowdLeader;
namespace UI {
class UnitUI;
}

// One unit of the arena: free (neutral) until a crowd takes it, then a member that walks to the slot its
// leader hands it every frame. Members far from their slot speed up (up to speedUpMultiplier at
// teleportDistance) and beyond teleportDistance jump to the navigation mesh near the slot.
//
// Fields in asset files: "skin", "bigUnitCollider" (optional, enabled only while a big unit is free),
// "isBig", "unitUI" (the weight label; a unit that starts free needs one) and "type". The character
// controller on the same object moves the unit; the animator and the skinned renderer are found among
// its children at start. Units made at run time come from CrowdUnit::Factory.
class CrowdUnit : public Engine::MonoBehaviour, public Engine::DI::Injectable<CrowdUnit> {
public:
    class Factory
        : public Engine::DI::PlaceholderFactory<CrowdUnit*, std::shared_ptr<Engine::ObjectTemplate>> {};
    using PrefabFactory = ComponentPrefabFactory<CrowdUnit>;

    CrowdUnit();
    ~CrowdUnit() override;

    static void Describe(Engine::TypeDescription<CrowdUnit>& type);

    void Construct(std::shared_ptr<GameplaySettings> settings);

    // The crowd the unit belongs to; null while free.
    CrowdLeader* Leader() const;
    void SetLeader(CrowdLeader* leader);
    // True until a free unit is captured (StartMovement); units that change crowd keep it.
    bool IsNeutral() const { return isNeutral; }
    UnitType Type() const { return type; }
    void SetType(UnitType value) { type = value; }
    bool IsBig() const { return isBig; }
    Engine::GameObject* Skin() const { return skin.Get(); }
    // Also looks the skinned renderer up again among the unit's children.
    void SetSkin(Engine::GameObject* value);
    // bigUnitWeight for a big unit, 1 otherwise.
    int Weight() const;

    // The slot position and the crowd's speed, handed over by the leader each frame.
    void SetTargetPosition(const Engine::Vector3& position, float newSpeed);
    bool HasTargetPosition() const { return hasTargetPosition; }
    const Engine::Vector3& TargetPosition() const { return targetPosition; }

    // A captured free unit starts walking: animator trigger "Move" and "velocityForward" 1, the weight
    // label and the big-unit collider off, no longer neutral.
    void StartMovement();
    // Animator trigger "Walk" (a free unit carried along a path).
    void PlayWalkAnimation();

    void SetBig() { isBig = true; }
    void SetSettings(std::shared_ptr<GameplaySettings> value) { settings = std::move(value); }
    const std::shared_ptr<GameplaySettings>& Settings() const { return settings; }
    // Gives the skinned renderer `mesh` (looked up among the children first if the unit has not started
    // yet); without a renderer nothing changes.
    void InitSkin(std::shared_ptr<Engine::Mesh> mesh);
    Engine::SkinnedMeshRenderer* SkinRenderer() const { return skinRenderer.Get(); }

    void Start() override;
    void Update() override;

private:
    void Move(float deltaTime);

    Engine::Ref<Engine::GameObject> skin;
    Engine::Ref<Engine::Collider> bigUnitCollider;
    bool isBig = false;
    Engine::Ref<UI::UnitUI> unitUI;
    UnitType type = UnitType::Cat;
    Engine::Ref<Engine::SkinnedMeshRenderer> skinRenderer;
    std::shared_ptr<GameplaySettings> settings;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::CharacterController> controller;
    Engine::Vector3 targetPosition;
    float speed = 0.0f;
    bool hasTargetPosition = false;
    Engine::Ref<CrowdLeader> leader;
    bool isNeutral = true;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::CrowdUnit, "Game.Gameplay.CrowdUnit")
