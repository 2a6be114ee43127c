/*
 * Keeps the process-wide list of patch classes, which is searched by full name or by an object's
 * class.
 */
#include "packages/data-storage/Runtime/Versioning/PatchTypes.h"

#include "engine/core/Exceptions.h"

#include <vector>

namespace Kelmora::DataStorage::Versioning {

namespace {

// A function-local static is built on first use, so a class can register during static
// initialisation of another source file.
std::vector<PatchTypes::Entry>& Entries() {
    static std::vector<PatchTypes::Entry> entries;
    return entries;
}

} // namespace

void PatchTypes::Add(Entry entry) {
    for (const Entry& existing : Entries()) {
        // Registering a class again is harmless. This test must precede the name test, which would
        // otherwise reject the class for its own name.
        if (existing.type == entry.type) {
            return;
        }
        if (existing.fullName == entry.fullName) {
            throw Engine::InvalidOperationException("Two patch classes are named '" + entry.fullName + "'.");
        }
    }
    Entries().push_back(std::move(entry));
}

const PatchTypes::Entry* PatchTypes::Find(std::string_view fullName) {
    for (const Entry& entry : Entries()) {
        if (entry.fullName == fullName) {
            // Points into the vector, so a later Add that reallocates makes it dangle; don't keep
            // it across registrations.
            return &entry;
        }
    }
    return nullptr;
}

const PatchTypes::Entry* PatchTypes::FindFor(const BasePatch& patch) {
    const std::type_index type(typeid(patch));
    for (const Entry& entry : Entries()) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace Kelmora::DataStorage::Versioning
