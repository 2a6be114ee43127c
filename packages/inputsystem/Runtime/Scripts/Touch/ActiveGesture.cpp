/*
 * Keeps the running measures of one pointer's path, updated sample by sample, so that gesture
 * tests can read them without storing the path. The constructor puts all positions at the press
 * point; SubmitPoint then folds in each move, using the stored EndPosition as the origin of the
 * new step. Pixel lengths, screen fractions and straightness are kept side by side because the
 * handlers compare different ones.
 */
#include "packages/inputsystem/Runtime/Scripts/Touch/ActiveGesture.h"

#include "engine/camera/Screen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kelmora::InputSystem::Touch {

ActiveGesture::ActiveGesture(std::int32_t inputId, Engine::Vector2 startPosition, double startTime)
    : InputId(inputId), StartTime(startTime), EndTime(startTime), StartPosition(startPosition),
      PreviousPosition(startPosition), EndPosition(startPosition) {}

bool ActiveGesture::IsZero(float a) {
    const float magnitude = std::fabs(a);
    return magnitude <= std::max(0.000001f * magnitude, 8.0f * std::numeric_limits<float>::denorm_min());
}

void ActiveGesture::SubmitPoint(Engine::Vector2 position, double time) {
    // Set before the zero-step return, so a pointer held still keeps gaining duration.
    EndTime = time;
    const Engine::Vector2 step = position - EndPosition;
    const float length = step.Magnitude();
    // Leaving here also avoids dividing by a zero length below.
    if (IsZero(length))
        return;
    // Samples starts at 1 for the press, so its old value equals the number of moves including
    // this one, which is the divisor of the mean below.
    const int previousSamples = Samples;
    Samples = previousSamples + 1;
    const Engine::Vector2 unit{step.x / length, step.y / length};
    const Engine::Vector2 fromStart = position - StartPosition;
    const float startDistance = fromStart.Magnitude();
    // Back at the start there is no overall direction; the zero vector makes the sameness 0.
    const Engine::Vector2 direction =
        startDistance > 0.00001f ? Engine::Vector2{fromStart.x / startDistance, fromStart.y / startDistance}
                                 : Engine::Vector2{};
    // Must precede the next assignment, or the last step's origin would be lost.
    PreviousPosition = EndPosition;
    EndPosition = position;
    accumulatedNormalized += unit;
    const float samples = static_cast<float>(previousSamples);
    // One step right and an equal step up give a mean of (0.5, 0.5) against a direction of (0.707,
    // 0.707), so the sameness is about 0.707.
    SwipeDirectionSameness =
        direction.x * (accumulatedNormalized.x / samples) + direction.y * (accumulatedNormalized.y / samples);
    TravelDistance += length;
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    RelativeTravelDistance +=
        std::sqrt((step.x / width) * (step.x / width) + (step.y / height) * (step.y / height));
    // Falls again when the pointer returns, unlike the travel distances: 96 pixels from the start
    // on a 1920x1080 screen is 0.05.
    Distance = (EndPosition - StartPosition).Magnitude() / std::max(width, height);
}

} // namespace Kelmora::InputSystem::Touch
