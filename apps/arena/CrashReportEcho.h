#pragma once

#include <iosfwd>

namespace Arena {

// While it lives, every line and exception that crash reporting receives is also written to `out`, so a
// headless run shows the flow that the game's log chain keeps from the console. Needs a running engine
// (the crash reporter belongs to it); must be destroyed before the engine and before `out`.
class CrashReportEcho {
public:
    explicit CrashReportEcho(std::ostream& out);
    ~CrashReportEcho();
    CrashReportEcho(const CrashReportEcho&) = delete;
    CrashReportEcho& operator=(const CrashReportEcho&) = delete;
};

} // namespace Arena
