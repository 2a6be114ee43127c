#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/Math/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <memory>

namespace Game::DangerZone {

// The danger-zone side of a unit or a leader: tints the object while it is outside the zone and
// destroys it after a grace time. Fields "warningColor" and "pulseSpeed".
//
// So far only Initialize, which the unit's and the leader's start call: it takes the renderer and its own
// material copy and remembers the colour to restore. The outside test, the tint and the destruction
// come with the danger zone.
class ZoneUnit : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<ZoneUnit>& type);

    // The first renderer on the object or its children, its own material copy, and that material's
    // "_TintColor" (opaque white when the material has no such property). Without a renderer nothing is
    // tinted later.
    void Initialize();

    Engine::Renderer* UnitRenderer() const { return unitRenderer.Get(); }
    const std::shared_ptr<Engine::Material>& TintedMaterial() const { return material; }
    Engine::Color OriginalColor() const { return originalColor; }

private:
    static int TintColorProperty();

    Engine::Color warningColor = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    float pulseSpeed = 0.5f;
    std::shared_ptr<Engine::Material> material;
    Engine::Color originalColor = Engine::Color::White();
    Engine::Ref<Engine::Renderer> unitRenderer;
};

} // namespace Game::DangerZone

ENGINE_TYPE_NAME(Game::DangerZone::ZoneUnit, "Game.DangerZone.ZoneUnit")
