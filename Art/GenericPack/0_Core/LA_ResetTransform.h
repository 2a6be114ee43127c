#pragma once

// LA_ResetTransform: an editing aid. When its values are validated with `resetNow` set, it resets its
// object's transform (local position zero, no rotation, scale one) without moving the children in the
// world, and removes itself. There is no editor here: tools and tests call OnValidate after setting
// the flag, as the editor would after the tick of the box.

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"

class LA_ResetTransform final : public Engine::MonoBehaviour {
public:
    static constexpr const char* ResetNowTooltip = "✓ Поставьте галочку, чтобы сбросить Transform и удалить этот скрипт";

    static void Describe(Engine::TypeDescription<LA_ResetTransform>& type);

    bool resetNow() const { return resetNow_; }
    void SetResetNow(bool reset) { resetNow_ = reset; }

    // The editor's validation step: does nothing unless `resetNow` is set.
    void OnValidate();

private:
    bool resetNow_ = false;
};

ENGINE_TYPE_NAME(LA_ResetTransform, "LA_ResetTransform")
