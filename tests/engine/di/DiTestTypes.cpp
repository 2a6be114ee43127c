/*
 * Keeps the journal and the build count as function-local statics, created on first use.
 */
#include "tests/engine/di/DiTestTypes.h"

namespace DiTests {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

int& Counted::Built() {
    static int built = 0;
    return built;
}

} // namespace DiTests
