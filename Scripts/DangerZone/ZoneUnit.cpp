#include "Scripts/DangerZone/ZoneUnit.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Shader.h"

namespace Game::DangerZone {

void ZoneUnit::Describe(Engine::TypeDescription<ZoneUnit>& type) {
    type.Field("warningColor", &ZoneUnit::warningColor).Field("pulseSpeed", &ZoneUnit::pulseSpeed);
}

int ZoneUnit::TintColorProperty() {
    static const int id = Engine::Shader::PropertyToID("_TintColor");
    return id;
}

void ZoneUnit::Initialize() {
    Engine::Renderer* found = GetComponentInChildren<Engine::Renderer>();
    unitRenderer = found;
    material = found != nullptr ? found->material() : nullptr;
    originalColor = material && material->HasProperty(TintColorProperty())
                        ? material->GetColor(TintColorProperty())
                        : Engine::Color::White();
}

} // namespace Game::DangerZone
