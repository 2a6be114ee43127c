#pragma once

#include "packages/data-storage/Runtime/Versioning/DataVersionSettings.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionString.h"
#include "packages/data-storage/Runtime/Versioning/IDataVersionPatcher.h"

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"

#include <memory>
#include <string>

namespace Kelmora::DataStorage::Versioning {

// Migrates a snapshot's "data-version" member up to the configured version through the settings' patches.
//
// Order of versions, snapshot S against configured C: equal texts need nothing; then the majors decide,
// then the minors; with equal numbers a version without "-rc" ranks below every release candidate of the
// same numbers, so a release candidate ranks above its release (S 2.0 against C 2.0-rc3 needs patching,
// S 2.0-rc1 against C 2.0 is a downgrade). Anything above C, and equal numbers spelled differently ("1"
// and "1.0"), is a downgrade: a DataVersionException that leaves the snapshot as it was.
class DataVersionPatcher : public IDataVersionPatcher {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<DataVersionSettings>, DataVersionString>;

    DataVersionPatcher(std::shared_ptr<DataVersionSettings> settings, DataVersionString currentDataVersion);

    bool IsPatchRequired(const Snapshot& snapshot, DataVersionString& dataVersion) override;
    // Each round applies the first patch (by FromDataVersion, ties in list order) with FromDataVersion at
    // least S's major and ToDataVersion at most C's major, after setting the snapshot's version text to C's
    // text (when the patch reaches C's major) or to the patch's ToDataVersion; with no such patch the text
    // becomes C's. Logs "Проведена миграция снапшота" at the end. A patch that would set a version no
    // higher than S's major without reaching C is an InvalidOperationException, since the loop would
    // never end.
    void Patch(Snapshot& snapshot) override;

private:
    static std::string ReadVersionText(const Snapshot& snapshot);
    static void WriteVersionText(Snapshot& snapshot, const std::string& text);
    [[noreturn]] void ThrowDowngrade(const DataVersionString& snapshotVersion) const;

    std::shared_ptr<DataVersionSettings> settings;
    DataVersionString currentDataVersion;
};

} // namespace Kelmora::DataStorage::Versioning

ENGINE_TYPE_NAME(Kelmora::DataStorage::Versioning::DataVersionPatcher,
                 "Kelmora.DataStorage.Versioning.DataVersionPatcher")
