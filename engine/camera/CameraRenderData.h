#pragma once

// Engine::CameraRenderData: the render pipeline's per-camera settings, next to the Camera on its object.
// Only anti-aliasing is modelled. In asset files: "antialiasing" ("None",
// "FastApproximateAntialiasing", "SubpixelMorphologicalAntiAliasing"; default "None") and
// "antialiasingQuality" ("Low", "Medium", "High"; default "High").

#include "engine/assets/Fwd.h"
#include "engine/camera/AntialiasingMode.h"
#include "engine/camera/AntialiasingQuality.h"
#include "engine/core/Component.h"
#include "engine/core/TypeName.h"

namespace Engine {

class CameraRenderData final : public Component {
public:
    CameraRenderData() = default;

    static void Describe(TypeDescription<CameraRenderData>& type);

    AntialiasingMode antialiasing() const { return antialiasing_; }
    void SetAntialiasing(AntialiasingMode mode) { antialiasing_ = mode; }
    AntialiasingQuality antialiasingQuality() const { return antialiasingQuality_; }
    void SetAntialiasingQuality(AntialiasingQuality quality) { antialiasingQuality_ = quality; }

private:
    AntialiasingMode antialiasing_ = AntialiasingMode::None;
    AntialiasingQuality antialiasingQuality_ = AntialiasingQuality::High;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::CameraRenderData, "Engine.CameraRenderData")
