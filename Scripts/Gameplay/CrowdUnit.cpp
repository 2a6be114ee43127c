/*
 * Moves one crowd member toward the position its leader hands it, and switches it from a neutral
 * unit to a running one. SetTargetPosition stores the goal and speed, and Update then steers
 * toward it each frame while a leader is set. StartMovement and InitSkin can run before Start, so
 * they look up the components they need themselves. Without settings, default constants stand in
 * for the tuning values.
 */
#include "Scripts/Gameplay/CrowdUnit.h"

#include "Scripts/Animations/AnimatorConstants.h"
#include "Scripts/DangerZone/ZoneUnit.h"
#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/UI/UnitUI.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/Math/Mathf.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"

namespace Game::Gameplay {

CrowdUnit::CrowdUnit() = default;
CrowdUnit::~CrowdUnit() = default;

void CrowdUnit::Describe(Engine::TypeDescription<CrowdUnit>& type) {
    type.Field("skin", &CrowdUnit::skin)
        .Field("bigUnitCollider", &CrowdUnit::bigUnitCollider)
        .Field("isBig", &CrowdUnit::isBig)
        .Field("unitUI", &CrowdUnit::unitUI)
        .Field("type", &CrowdUnit::type);
}

void CrowdUnit::Construct(std::shared_ptr<GameplaySettings> newSettings) {
    settings = std::move(newSettings);
}

CrowdLeader* CrowdUnit::Leader() const {
    return leader.Get();
}

void CrowdUnit::SetLeader(CrowdLeader* newLeader) {
    leader = newLeader;
}

void CrowdUnit::SetSkin(Engine::GameObject* value) {
    skin = value;
    // Searches this unit's own hierarchy, not `value`, so the new skin must already sit under the
    // unit for its renderer to be found.
    skinRenderer = GetComponentInChildren<Engine::SkinnedMeshRenderer>();
}

int CrowdUnit::Weight() const {
    if (!isBig)
        return 1;
    return settings ? settings->BigUnitWeight() : GameplaySettings::DefaultBigUnitWeight;
}

void CrowdUnit::SetTargetPosition(const Engine::Vector3& position, float newSpeed) {
    targetPosition = position;
    speed = newSpeed;
    hasTargetPosition = true;
}

void CrowdUnit::StartMovement() {
    // A unit captured in the physics step before its start has not looked its animator up yet.
    if (!animator)
        animator = GetComponentInChildren<Engine::Animator>();
    if (Engine::Animator* playing = animator.Get()) {
        playing->SetTrigger(Animations::AnimatorConstants::MoveTriggerName);
        playing->SetFloat(Animations::AnimatorConstants::VelocityFloatName, 1.0f);
    } else {
        // A missing animator is only reported; the label, collider and neutral mark below change
        // all the same.
        Engine::Debug::LogError("The unit '" + gameObject().name() + "' has no animator to start moving.",
                                this);
    }
    if (UI::UnitUI* label = unitUI.Get())
        label->gameObject().SetActive(false);
    if (Engine::Collider* extra = bigUnitCollider.Get())
        extra->SetEnabled(false);
    isNeutral = false;
}

void CrowdUnit::PlayWalkAnimation() {
    if (!animator)
        animator = GetComponentInChildren<Engine::Animator>();
    if (Engine::Animator* playing = animator.Get())
        playing->SetTrigger(Animations::AnimatorConstants::WalkTriggerName);
}

void CrowdUnit::InitSkin(std::shared_ptr<Engine::Mesh> mesh) {
    // A unit that joins before its start (a bot's starting crowd) has not looked its renderer up yet.
    if (!skinRenderer)
        skinRenderer = GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    if (Engine::SkinnedMeshRenderer* renderer = skinRenderer.Get())
        renderer->SetSharedMesh(std::move(mesh));
}

void CrowdUnit::Start() {
    controller = GetComponent<Engine::CharacterController>();
    animator = GetComponentInChildren<Engine::Animator>();
    skinRenderer = GetComponentInChildren<Engine::SkinnedMeshRenderer>();

    if (Engine::Collider* extra = bigUnitCollider.Get())
        extra->SetEnabled(isBig);
    if (isBig) {
        const float factor =
            settings ? settings->BigUnitScaleFactor() : GameplaySettings::DefaultBigUnitScaleFactor;
        // Multiplies the scale the object already has, so a scale of 2 with a factor of 1.5 ends
        // at 3; running this twice would enlarge the unit twice.
        transform().SetLocalScale(transform().localScale() * factor);
        if (UI::UnitUI* label = unitUI.Get())
            label->SetLevel(Weight());
    } else if (UI::UnitUI* label = unitUI.Get()) {
        label->gameObject().SetActive(false);
    }

    if (auto* zone = GetComponent<DangerZone::ZoneUnit>())
        zone->Initialize();
}

void CrowdUnit::Update() {
    // The last target stays stored when a unit loses its leader; without the leader test the unit
    // would keep walking there.
    if (!hasTargetPosition || leader.Get() == nullptr)
        return;
    Move(Engine::Time::deltaTime());
}

void CrowdUnit::Move(float deltaTime) {
    Engine::Transform& self = transform();
    const Engine::Vector3 position = self.position();
    Engine::Vector3 offset = targetPosition - position;
    // Steering is flat: a height difference neither counts as distance nor enters the step.
    offset.y = 0.0f;
    const float distance = offset.Magnitude();
    // Almost no distance gives a zero direction, which avoids dividing by zero and leaves the
    // velocity at zero.
    const Engine::Vector3 direction = distance > 0.00001f ? offset / distance : Engine::Vector3::Zero();
    Engine::Vector3 velocity = direction * speed;

    // A unit standing still (speed 0) keeps its facing rather than turning to a look along nothing.
    if (distance > 0.01f && velocity.SqrMagnitude() > 0.0f)
        self.SetRotation(Engine::Quaternion::Slerp(
            self.rotation(), Engine::Quaternion::LookRotation(velocity), deltaTime * 10.0f));

    const float teleportDistance =
        settings ? settings->TeleportDistance() : GameplaySettings::DefaultTeleportDistance;
    const float speedUpDistance =
        settings ? settings->SpeedUpDistance() : GameplaySettings::DefaultSpeedUpDistance;
    const float speedUpMultiplier =
        settings ? settings->SpeedUpMultiplier() : GameplaySettings::DefaultSpeedUpMultiplier;

    if (distance > teleportDistance) {
        Engine::NavMeshHit hit;
        // A unit left far behind jumps to the navigation mesh point found within teleportDistance
        // of its target. When none is found, it walks on below instead.
        if (Engine::NavMesh::SamplePosition(targetPosition, hit, teleportDistance,
                                            Engine::NavMesh::AllAreas)) {
            self.SetPosition(Engine::Vector3(hit.position().x, 0.0f, hit.position().z));
            return;
        }
    }

    if (distance > speedUpDistance) {
        const float range = teleportDistance - speedUpDistance;
        // The boost grows evenly from none at speedUpDistance to speedUpMultiplier at
        // teleportDistance. With those at 4 and 12, a multiplier of 3 and a distance of 8, t = 4 /
        // 8 = 0.5 and the velocity doubles. Equal distances would divide by zero, so they give no
        // boost; the clamp holds the cap for a unit beyond teleportDistance that could not jump.
        const float t = range == 0.0f ? 0.0f : Engine::Mathf::Clamp01((distance - speedUpDistance) / range);
        velocity *= 1.0f + (speedUpMultiplier - 1.0f) * t;
    }

    Engine::Vector3 step = velocity * deltaTime;
    // Keeps a fast unit or a long frame from overshooting the target: at speed 5 and 0.1 s the
    // step is 0.5, but with 0.3 left it is cut to 0.3.
    if (step.Magnitude() > distance)
        step = direction * distance;
    if (Engine::CharacterController* mover = controller.Get())
        mover->Move(step);
    else // a unit built without a controller (a demoted leader always has one) moves its transform
        self.SetPosition(position + step);
}

} // namespace Game::Gameplay
