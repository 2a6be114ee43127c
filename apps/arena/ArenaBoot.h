#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Arena {

// The arena executable's whole run: options, project settings, engine on the real clock (the manual one
// with --fast), the first scene, the frame loop. Unless --quiet, `out` gets what crash reporting receives
// and the screen trace. Returns the process exit code: 0 after a normal run or --help; 2 for bad
// options (usage on `err`) or a missing or malformed asset (the file and JSON path on `err`); 1 for an
// unexpected failure.
class ArenaBoot {
public:
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

} // namespace Arena
