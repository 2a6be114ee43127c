/*
 * Raises a snapshot to the configured version by repeating one check and one step. IsPatchRequired
 * reads the version text inside the snapshot and either ends the loop, asks for another round or
 * throws for a downgrade. Patch then picks a migration step, raises the text and runs the step.
 * The snapshot itself carries the progress, so each round must change its version text or the loop
 * would not end.
 */
#include "packages/data-storage/Runtime/Versioning/DataVersionPatcher.h"

#include "packages/data-storage/Runtime/Snapshot.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionChunk.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionException.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <vector>

namespace Kelmora::DataStorage::Versioning {

DataVersionPatcher::DataVersionPatcher(std::shared_ptr<DataVersionSettings> settings,
                                       DataVersionString currentDataVersion)
    : settings(std::move(settings)), currentDataVersion(std::move(currentDataVersion)) {
    if (!this->settings) {
        throw Engine::ArgumentNullException("settings");
    }
}

std::string DataVersionPatcher::ReadVersionText(const Snapshot& snapshot) {
    // An absent text cannot be parsed; it fails as the empty text does.
    return snapshot.GetValue<DataVersionChunk>(std::string(DataVersionChunk::Key)).DataVersion().value_or("");
}

// Reads the chunk, changes its text and stores it back; SetDataVersion works on a local copy, so
// without the final SetValue the snapshot would keep its old text.
void DataVersionPatcher::WriteVersionText(Snapshot& snapshot, const std::string& text) {
    const std::string key(DataVersionChunk::Key);
    DataVersionChunk chunk = snapshot.GetValue<DataVersionChunk>(key);
    chunk.SetDataVersion(text);
    snapshot.SetValue(key, chunk);
}

void DataVersionPatcher::ThrowDowngrade(const DataVersionString& snapshotVersion) const {
    throw DataVersionException(
        snapshotVersion, true,
        Engine::Format("Даунгрейд версии не поддерживется. Версия в проекте {0}, версия снэпшота {1}",
                       currentDataVersion.String(), snapshotVersion.String()));
}

bool DataVersionPatcher::IsPatchRequired(const Snapshot& snapshot, DataVersionString& dataVersion) {
    const std::string text = ReadVersionText(snapshot);
    const DataVersionString& current = currentDataVersion;
    // Texts are compared before parsing, so an identical version is accepted without looking at
    // its numbers.
    if (text == current.String()) {
        dataVersion = current;
        return false;
    }
    const DataVersionString stored = DataVersionString::Create(text);
    // Assigned ahead of the comparisons, so the caller has the snapshot's version even when one of
    // them throws.
    dataVersion = stored;
    if (current.Major() > stored.Major()) {
        return true;
    }
    if (current.Major() < stored.Major()) {
        ThrowDowngrade(stored);
    }
    if (current.Minor() > stored.Minor()) {
        return true;
    }
    // The majors are equal here and the stored minor is not lower. Release candidates count from
    // major 1 up: S 0.2 against C 0.2-rc1 is refused at this point, while S 1.2 against C 1.2-rc1
    // goes on and needs patching.
    if (current.Major() < 1) {
        ThrowDowngrade(stored);
    }
    if (current.Minor() < stored.Minor()) {
        ThrowDowngrade(stored);
    }
    if (current.RC() < 0) {
        ThrowDowngrade(stored);
    }
    if (stored.RC() < 0) {
        return true;
    }
    if (current.RC() > stored.RC()) {
        return true;
    }
    // Reached when both are release candidates of equal numbers and the stored one is higher, or
    // equal but spelled differently, such as 2-rc1 and 2.0-rc1.
    ThrowDowngrade(stored);
}

// With C 3, S 1 and steps 1 to 2 and 2 to 3, the first round writes "2" and runs the first step,
// the second writes "3" and runs the other, and the third check finds equal texts and stops.
void DataVersionPatcher::Patch(Snapshot& snapshot) {
    std::vector<std::shared_ptr<BasePatch>> ordered;
    for (const auto& patch : settings->Patches()) {
        if (patch) {
            ordered.push_back(patch);
        }
    }
    // The search below takes the first match, so this order decides which step runs; the stable
    // sort keeps list order among steps that start at the same version.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a->FromDataVersion() < b->FromDataVersion();
    });

    DataVersionString stored;
    while (IsPatchRequired(snapshot, stored)) {
        const auto found = std::find_if(ordered.begin(), ordered.end(), [&](const auto& patch) {
            return patch->FromDataVersion() >= stored.Major() &&
                   patch->ToDataVersion() <= currentDataVersion.Major();
        });
        if (found == ordered.end()) {
            // No step fits, as when S 2.0 meets C 2.1 and the list holds just a step from 1 to 2.
            // Writing C's text makes the next check find equal texts and leave the loop.
            WriteVersionText(snapshot, currentDataVersion.String());
            continue;
        }
        BasePatch& patch = **found;
        if (patch.ToDataVersion() == currentDataVersion.Major()) {
            WriteVersionText(snapshot, currentDataVersion.String());
        } else if (patch.ToDataVersion() > stored.Major()) {
            WriteVersionText(snapshot, std::to_string(patch.ToDataVersion()));
        } else {
            throw Engine::InvalidOperationException(Engine::Format(
                "The patch from data version {0} to {1} does not raise version {2} and would be "
                "applied forever",
                patch.FromDataVersion(), patch.ToDataVersion(), stored.String()));
        }
        // The text has already been raised, so the step finds the new version in the snapshot and
        // learns the old one from its second argument.
        patch.Patch(snapshot, stored, currentDataVersion);
    }
    Engine::Debug::Log("Проведена миграция снапшота");
}

} // namespace Kelmora::DataStorage::Versioning
