#pragma once

#include "Scripts/DangerZone/DangerZoneController.h"

#include "engine/assets/Fwd.h"
#include "engine/core/Math/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectPointer.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <memory>

namespace Game::Gameplay {
class CrowdLeader;
}

namespace Game::DangerZone {

// The danger-zone side of a unit or a leader. Each frame it tests the object's position against the
// zone's circle: the first frame outside only marks it; on later frames the time outside counts (game
// time) and the object's own material copy pulses from its original "_TintColor" towards warningColor
// (a ping-pong of engine time × pulseSpeed, period 2 / pulseSpeed seconds); once the time outside
// reaches the zone's unitDestructionDelay the object is destroyed: a member leaves its crowd as
// captured and its unit component is disabled, a leader on the object is defeated. Coming back inside
// restores the colour and clears the count. A leader that still has members is exempt: its state and
// colour are reset every frame, so its count starts only once it has lost its last member.
//
// Fields "warningColor" (default opaque red) and "pulseSpeed" (default 0.5). The zone is injected;
// without one (an object built in code and never injected) nothing is tested.
class ZoneUnit : public Engine::MonoBehaviour, public Engine::DI::Injectable<ZoneUnit> {
public:
    static void Describe(Engine::TypeDescription<ZoneUnit>& type);

    void Construct(DangerZoneController* zone);

    // Called by the start of the unit or the leader on the same object: the first renderer on the
    // object or its children, its own material copy, and that material's "_TintColor" (opaque white
    // when the material has no such property). Without a renderer nothing is tinted.
    void Initialize();
    // Restores the original colour and clears the outside state.
    void ResetUnitState();

    Engine::Renderer* UnitRenderer() const { return unitRenderer.Get(); }
    const std::shared_ptr<Engine::Material>& TintedMaterial() const { return material; }
    Engine::Color OriginalColor() const { return originalColor; }
    Engine::Color WarningColor() const { return warningColor; }
    float PulseSpeed() const { return pulseSpeed; }
    bool IsOutsideZone() const { return isOutsideZone; }
    float TimeOutsideZone() const { return timeOutsideZone; }
    DangerZoneController* Zone() const { return dangerZone.Get(); }

    void Awake() override;
    void Update() override;

private:
    static int TintColorProperty();

    void SetTint(const Engine::Color& color);
    void DestroyUnit();

    Engine::Color warningColor = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    float pulseSpeed = 0.5f;
    // Read every frame: kept with the pointer, so no type check is needed on each read.
    Engine::ObjectPointer<DangerZoneController> dangerZone;
    std::shared_ptr<Engine::Material> material;
    Engine::Color originalColor = Engine::Color::White();
    float timeOutsideZone = 0.0f;
    bool isOutsideZone = false;
    Engine::Ref<Engine::Renderer> unitRenderer;
    // The leader on the same object, looked up once: the exemption test runs every frame.
    Engine::ObjectPointer<Gameplay::CrowdLeader> leader;
};

} // namespace Game::DangerZone

ENGINE_TYPE_NAME(Game::DangerZone::ZoneUnit, "Game.DangerZone.ZoneUnit")
