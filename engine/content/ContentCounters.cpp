/*
 * Keeps one set of counters for the whole process, built on first use.
 */
#include "engine/content/ContentCounters.h"

namespace Engine::Content {

ContentCounters& ContentCounters::Mutable() {
    static ContentCounters counters;
    return counters;
}

} // namespace Engine::Content
