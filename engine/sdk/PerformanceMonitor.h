#pragma once

// Engine::Sdk::PerformanceMonitor: the stand-in for the frame-rate and memory monitor overlay. Each of
// its three modules has a state; all start Full. The states belong to the running EngineRuntime and
// are back to Full when that runtime ends. Nothing is measured or drawn. Main thread only.
//
//   PerformanceMonitor::SetState(PerformanceModule::Memory, ModuleState::Off);

#include "engine/sdk/PerformanceModule.h"

namespace Engine::Sdk {

class PerformanceMonitor {
public:
    static ModuleState State(PerformanceModule module);
    // ArgumentOutOfRangeException for a module or a state outside the enumerations.
    static void SetState(PerformanceModule module, ModuleState state);
};

} // namespace Engine::Sdk
