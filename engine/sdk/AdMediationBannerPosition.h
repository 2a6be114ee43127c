/*
 * Names the seven places a banner can sit and declares their text form.
 */
#pragma once

#include <string>

namespace Engine::Sdk {

enum class AdMediationBannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

std::string ToString(AdMediationBannerPosition position);

} // namespace Engine::Sdk
