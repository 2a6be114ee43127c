#pragma once

namespace Kelmora::Ads {

// Registers the package's settings asset with the type registry.
void RegisterAdsTypes();

} // namespace Kelmora::Ads
