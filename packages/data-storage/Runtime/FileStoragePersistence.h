#pragma once

#include "packages/data-storage/Runtime/IDataPersistence.h"

#include "engine/core/TypeName.h"

#include <filesystem>
#include <string>

namespace Kelmora::DataStorage {

// Chunks as text files in one folder: the key K is the file K<extension>, and "group/item" is the file
// item<extension> in the sub-folder group. Keys must follow ChunkKeyRule (ArgumentException otherwise),
// so no operation touches a file outside the folder.
//
// Files are written whole and atomically: the text goes to "<file>.tmp" beside the file, is flushed to
// disk and then renamed over it, so a failed or interrupted write leaves the previous file as it was.
// Folder listings are sorted by name, so snapshots come out the same on every platform.
class FileStoragePersistence : public IDataPersistence {
public:
    // `fileExtension` gets a leading "." when it has none ("json" -> ".json").
    FileStoragePersistence(std::filesystem::path saveLocation, std::string fileExtension);

    bool ChunkExists(const std::string& key) override;
    void CreateChunk(const std::string& key, const std::string& text) override;
    void SaveChunk(const std::string& key, const std::string& text) override;
    // A missing file is a FileNotFoundException.
    std::string LoadChunk(const std::string& key) override;
    // Creates the folder when missing. Lists the files directly in the folder, then those directly in each
    // sub-folder, whose extension equals the configured one exactly (case-sensitive); deeper folders and
    // other files are left out.
    std::vector<ChunkFolder> GetChunks() override;
    void SetChunks(const ChunkMap& chunks) override;
    // Deletes the folder with everything inside, when it exists.
    void ClearChunks() override;
    // Every file and folder name at most 255 bytes and the whole path under 4096 (temporary files
    // included); no path both a folder and a file; no chunk file or folder where another chunk's
    // temporary file goes.
    void CheckFreshChunks(const std::vector<std::string>& keys) const override;

    const std::filesystem::path& SaveLocation() const noexcept { return saveLocation; }
    const std::string& FileExtension() const noexcept { return fileExtension; }

private:
    std::filesystem::path ChunkPath(const std::string& key) const;
    ChunkMap ReadFolder(const std::filesystem::path& folder) const;

    std::filesystem::path saveLocation;
    std::string fileExtension;
};

} // namespace Kelmora::DataStorage

ENGINE_TYPE_NAME(Kelmora::DataStorage::FileStoragePersistence, "Kelmora.DataStorage.FileStoragePersistence")
