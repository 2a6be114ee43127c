/*
 * Satisfies the converter interface without converting: both directions ignore their input and
 * return a fixed empty result.
 */
#include "packages/ping-service/PingServiceJsonConverter.h"

namespace Kelmora::PingService {

std::string PingServiceJsonConverter::Serialize(const Engine::Json&) {
    return std::string();
}

Engine::Json PingServiceJsonConverter::Deserialize(const std::string&) {
    return Engine::Json(nullptr);
}

} // namespace Kelmora::PingService
