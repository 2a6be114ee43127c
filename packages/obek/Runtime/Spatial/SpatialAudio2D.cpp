/*
 * Computes an emitter's volume from the listener's offset on the x, z plane.
 * CalculateSpatialVolume picks the circle or the box formula, limits the result and scales it by
 * the baseline. Both formulas turn the offset into a curve position t from 0 to 1 and multiply the
 * curve's value by the cue's volume; they are static, and their settings parameter is the
 * emitter's, not the audio module's.
 */
#include "packages/obek/Runtime/Spatial/SpatialAudio2D.h"

#include "engine/core/Math/Vector3.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kelmora::AudioModule::Spatial {

namespace {

// Offsets no longer than this are given the zero direction instead of being divided by their
// length.
constexpr float NormalizeThreshold = 0.00001f;

// Points on a face count as inside. The caller passes y = 0, so a box of zero height still works.
bool InsideBox(const Engine::Vector3& point, const Engine::Vector3& size) {
    return std::abs(point.x) <= size.x * 0.5f && std::abs(point.y) <= size.y * 0.5f &&
           std::abs(point.z) <= size.z * 0.5f;
}

// Distance from the origin, along the unit `direction`, to where the ray leaves the box of `size`
// centred on the origin; 0 for the zero direction.
float ExitDistance(const Engine::Vector3& direction, const Engine::Vector3& size) {
    // Each non-zero component gives the distance at which the ray meets that axis's face, and the
    // smallest is the exit. For direction (0.6, 0, 0.8) and size (6, 2, 4) these are 5 and 2.5, so
    // the result is 2.5.
    float nearest = std::numeric_limits<float>::infinity();
    const float components[3] = {direction.x, direction.y, direction.z};
    const float halves[3] = {size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
    for (int axis = 0; axis < 3; ++axis)
        if (components[axis] != 0.0f)
            nearest = std::min(nearest, std::abs(halves[axis] / components[axis]));
    return std::isinf(nearest) ? 0.0f : nearest;
}

} // namespace

SpatialAudio2D::SpatialAudio2D(Engine::Transform* listener, std::shared_ptr<AudioModuleSettings> settings)
    : listener(listener), settings(std::move(settings)) {}

Engine::Vector2 SpatialAudio2D::ListenerPosition() const {
    const Engine::Transform* transform = listener.Get();
    if (transform == nullptr)
        return {};
    const Engine::Vector3 position = transform->position();
    // World z becomes the vector's y, as in the emitter positions it is compared with.
    return {position.x, position.z};
}

bool SpatialAudio2D::CalculateSpatialVolume(Engine::Vector2 position, const SpatialSettings& spatialSettings,
                                            float volume, float& spatialVolume) const {
    const Engine::Vector2 listenerPosition = ListenerPosition();
    const float v = spatialSettings.isBox ? CalculateSpatialBox(listenerPosition, position, spatialSettings, volume)
                                          : CalculateSpatialSphere(listenerPosition, position, spatialSettings, volume);
    // With v = 0.05, volume 1 and a cutoff of 0.1, held is 0.1; a baseline of 0.5 then gives 0.05.
    // The return value tests v before limiting, so it is false here although a volume is still
    // written.
    const float held = std::max(std::min(v, volume), spatialSettings.cutoffVolume);
    spatialVolume = held * settings->BaselineAudioSourceVolume();
    return v > spatialSettings.cutoffVolume;
}

float SpatialAudio2D::CalculateSpatialSphere(Engine::Vector2 listenerPosition, Engine::Vector2 sourcePosition,
                                             const SpatialSettings& settings, float volume) {
    const Engine::Vector2 offset(listenerPosition.x - sourcePosition.x, listenerPosition.y - sourcePosition.y);
    const float distance = std::sqrt(offset.SqrMagnitude());
    float t = 0.0f;
    // The test avoids a division by zero when the band has no width. With a radius of 2 and a
    // cutoff distance of 4, a listener at 5 gets t = 0.75.
    if (settings.CutOffRadius() != settings.zoneRadius)
        t = std::clamp((distance - settings.zoneRadius) / settings.cutoffDistance, 0.0f, 1.0f);
    return settings.spatial.Evaluate(t) * volume;
}

float SpatialAudio2D::CalculateSpatialBox(Engine::Vector2 listenerPosition, Engine::Vector2 sourcePosition,
                                          const SpatialSettings& settings, float volume) {
    const Engine::Vector3 p(listenerPosition.x - sourcePosition.x, 0.0f, listenerPosition.y - sourcePosition.y);
    const Engine::Vector3 inner = settings.zoneBounds;
    // The curve is not read inside the box, whereas the circle formula evaluates it at 0 there.
    if (InsideBox(p, inner))
        return volume;
    // Sizes are full widths, so the band is added on both sides: a width of 4 with a cutoff
    // distance of 3 becomes 10.
    const Engine::Vector3 outer = inner + settings.CutoffBoxExtraSize();
    if (!InsideBox(p, outer))
        return 0.0f;
    const float squared = p.SqrMagnitude();
    const float length = std::sqrt(squared);
    const Engine::Vector3 direction = length > NormalizeThreshold ? p / length : Engine::Vector3();
    const float m = ExitDistance(direction, inner);
    const float o = ExitDistance(direction, outer);
    const float span = o * o - m * m;
    // With those widths and the listener 4 away along x, m is 2 and o is 5, so t = (16 - 4) / (25
    // - 4), about 0.57. A zero span, as from the zero direction, gives 0 instead of a division by
    // zero.
    const float t = span == 0.0f ? 0.0f : std::clamp((squared - m * m) / span, 0.0f, 1.0f);
    return settings.spatial.Evaluate(t) * volume;
}

} // namespace Kelmora::AudioModule::Spatial
