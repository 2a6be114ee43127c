/*
 * Turns Detour tile bytes into a searchable mesh and moves them to and from disk. Objects are made
 * in FromTileData, which checks the bytes, keeps them in tileData_ and gives Detour a second copy;
 * Load ends there too, once the file's header and checksum have passed. Save and polygonCount read
 * the kept bytes, so a saved file holds the tile as it was supplied, not as Detour has since
 * changed it.
 */
#include "engine/navigation/NavMeshData.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Exceptions.h"
#include "engine/navigation/NavMeshTileCheck.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourStatus.h>

#include <array>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>

namespace Engine {

namespace {

// A file begins with 24 bytes: this magic (4), version (4), tile length (8) and checksum (8). Save
// and Load must agree on that order and on the widths; the integers are stored in the machine's
// own byte order.
constexpr std::array<char, 4> FileMagic = {'K', 'N', 'A', 'V'};
constexpr std::uint32_t FileVersion = 1;
// Search nodes of the query object: enough for A* over a whole arena tile.
constexpr int MaxSearchNodes = 4096;

// Folds in each byte with an XOR and a multiply that wraps modulo 2^64, so the order of the bytes
// counts as well as their values. Changing either constant would make Load refuse files already
// saved.
std::uint64_t Checksum(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace

// The query keeps a pointer to the mesh, so it goes first. Both calls accept null, which lets an
// object that FromTileData abandoned halfway be destroyed normally.
NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(navMesh_);
}

std::shared_ptr<NavMeshData> NavMeshData::FromTileData(std::vector<std::uint8_t> tileData) {
    if (const auto problem = NavMeshTileCheck::Problem(tileData))
        throw ArgumentException("The navigation mesh tile is refused: " + *problem + ".", "tileData");

    // Owned from the start, so a throw further down frees whatever was already allocated.
    std::shared_ptr<NavMeshData> data(new NavMeshData());
    data->tileData_ = std::move(tileData);
    data->navMesh_ = dtAllocNavMesh();
    data->query_ = dtAllocNavMeshQuery();
    if (data->navMesh_ == nullptr || data->query_ == nullptr)
        throw InvalidOperationException("Out of memory for a navigation mesh.");

    // Detour writes links into the tile bytes it is given, so it gets its own copy.
    const int size = static_cast<int>(data->tileData_.size());
    // Must come from dtAlloc: DT_TILE_FREE_DATA below makes the mesh release this block with
    // dtFree.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<std::size_t>(size), DT_ALLOC_PERM));
    if (copy == nullptr)
        throw InvalidOperationException("Out of memory for a navigation mesh.");
    std::memcpy(copy, data->tileData_.data(), static_cast<std::size_t>(size));
    if (dtStatusFailed(data->navMesh_->init(copy, size, DT_TILE_FREE_DATA))) {
        // Ownership passes to the mesh only when init succeeds, so after a failure the copy is
        // still ours to free.
        dtFree(copy);
        throw ArgumentException("Detour rejected the navigation mesh data.", "tileData");
    }
    if (dtStatusFailed(data->query_->init(data->navMesh_, MaxSearchNodes)))
        throw InvalidOperationException("Could not create a navigation mesh query.");

    dtMeshHeader header;
    std::memcpy(&header, data->tileData_.data(), sizeof(header));
    Vector3 min(header.bmin[0], header.bmin[1], header.bmin[2]);
    Vector3 max(header.bmax[0], header.bmax[1], header.bmax[2]);
    data->bounds_.SetMinMax(min, max);
    return data;
}

std::shared_ptr<NavMeshData> NavMeshData::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileNotFoundException("Could not find navigation mesh file '" + path.string() + "'.",
                                    path.string());
    const std::string where = " (" + path.string() + ")";
    std::array<char, 4> magic{};
    std::uint32_t version = 0;
    std::uint64_t length = 0;
    std::uint64_t checksum = 0;
    in.read(magic.data(), magic.size());
    in.read(reinterpret_cast<char*>(&version), sizeof(version));
    in.read(reinterpret_cast<char*>(&length), sizeof(length));
    in.read(reinterpret_cast<char*>(&checksum), sizeof(checksum));
    // A failed read leaves the stream failed, so this one test covers all four reads; a file
    // shorter than the header ends here too.
    if (!in || magic != FileMagic)
        throw IOException("Not a navigation mesh file" + where + ".");
    if (version != FileVersion)
        throw IOException("Unsupported navigation mesh file version " + std::to_string(version) + where +
                          ".");
    // 256 MiB. Checking before the allocation keeps a damaged length from requesting a huge
    // buffer, and the limit also fits the int size that FromTileData passes to Detour.
    constexpr std::uint64_t MaxLength = 256ull << 20;
    if (length == 0 || length > MaxLength)
        throw IOException("Navigation mesh file has a bad length" + where + ".");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in || in.peek() != std::char_traits<char>::eof())
        throw IOException("Navigation mesh file is truncated or has trailing bytes" + where + ".");
    if (Checksum(bytes) != checksum)
        throw IOException("Navigation mesh file is damaged (checksum mismatch)" + where + ".");
    // FromTileData repeats this check, but would report a bad tile as ArgumentException; testing
    // here gives the IOException that Load promises, with the path.
    if (const auto problem = NavMeshTileCheck::Problem(bytes))
        throw IOException("Navigation mesh file is refused" + where + ": " + *problem + ".");
    return FromTileData(std::move(bytes));
}

void NavMeshData::Save(const std::filesystem::path& path) const {
    const std::uint32_t version = FileVersion;
    const std::uint64_t length = tileData_.size();
    const std::uint64_t checksum = Checksum(tileData_);
    std::string bytes(FileMagic.data(), FileMagic.size());
    auto append = [&bytes](const void* data, std::size_t size) {
        bytes.append(static_cast<const char*>(data), size);
    };
    append(&version, sizeof(version));
    append(&length, sizeof(length));
    append(&checksum, sizeof(checksum));
    append(tileData_.data(), tileData_.size());
    AtomicFile::Write(path, bytes);
}

// Copies the header out of the stored bytes on each call instead of reading them through a cast
// pointer.
int NavMeshData::polygonCount() const {
    dtMeshHeader header;
    std::memcpy(&header, tileData_.data(), sizeof(header));
    return header.polyCount;
}

} // namespace Engine
