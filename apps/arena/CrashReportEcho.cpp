#include "apps/arena/CrashReportEcho.h"

#include "engine/core/EngineRuntime.h"
#include "engine/sdk/AppServicesSdk.h"

namespace Arena {

CrashReportEcho::CrashReportEcho(std::ostream& out) {
    Engine::Sdk::AppServicesSdk::Current().Crashlytics().SetEcho(&out);
}

CrashReportEcho::~CrashReportEcho() {
    // The crash reporter goes with the engine; without one there is nothing left to point at `out`.
    if (Engine::EngineRuntime::Current() != nullptr)
        Engine::Sdk::AppServicesSdk::Current().Crashlytics().SetEcho(nullptr);
}

} // namespace Arena
