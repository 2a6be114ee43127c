#include "engine/navigation/NavMeshData.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Exceptions.h"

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

constexpr std::array<char, 4> FileMagic = {'K', 'N', 'A', 'V'};
constexpr std::uint32_t FileVersion = 1;
// Search nodes of the query object: enough for A* over a whole arena tile.
constexpr int MaxSearchNodes = 4096;

std::uint64_t Checksum(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::size_t Aligned(std::size_t elementSize, int count) {
    return static_cast<std::size_t>(dtAlign4(static_cast<int>(elementSize) * count));
}

// Detour trusts tile bytes completely; a damaged tile would make it read out of bounds. Checks the
// header's counts against the size and every index the queries follow.
const char* TileProblem(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < sizeof(dtMeshHeader))
        return "shorter than a tile header";
    dtMeshHeader header;
    std::memcpy(&header, bytes.data(), sizeof(header));
    if (header.magic != DT_NAVMESH_MAGIC)
        return "not a Detour tile";
    if (header.version != DT_NAVMESH_VERSION)
        return "a Detour tile of another version";
    constexpr int Limit = 1 << 24;
    const int counts[] = {header.polyCount,       header.vertCount,       header.maxLinkCount,
                          header.detailMeshCount, header.detailVertCount, header.detailTriCount,
                          header.bvNodeCount,     header.offMeshConCount};
    for (int count : counts)
        if (count < 0 || count > Limit)
            return "a tile with impossible counts";
    if (header.offMeshConCount != 0 || header.detailMeshCount != header.polyCount || header.polyCount == 0)
        return "a tile this engine does not write";
    const std::size_t expected =
        Aligned(sizeof(dtMeshHeader), 1) + Aligned(sizeof(float) * 3, header.vertCount) +
        Aligned(sizeof(dtPoly), header.polyCount) + Aligned(sizeof(dtLink), header.maxLinkCount) +
        Aligned(sizeof(dtPolyDetail), header.detailMeshCount) +
        Aligned(sizeof(float) * 3, header.detailVertCount) + Aligned(4, header.detailTriCount) +
        Aligned(sizeof(dtBVNode), header.bvNodeCount) +
        Aligned(sizeof(dtOffMeshConnection), header.offMeshConCount);
    if (expected != bytes.size())
        return "a tile whose size does not match its header";

    const std::uint8_t* at =
        bytes.data() + Aligned(sizeof(dtMeshHeader), 1) + Aligned(sizeof(float) * 3, header.vertCount);
    std::vector<dtPoly> polys(static_cast<std::size_t>(header.polyCount));
    std::memcpy(polys.data(), at, sizeof(dtPoly) * polys.size());
    at += Aligned(sizeof(dtPoly), header.polyCount) + Aligned(sizeof(dtLink), header.maxLinkCount);
    std::vector<dtPolyDetail> details(static_cast<std::size_t>(header.detailMeshCount));
    std::memcpy(details.data(), at, sizeof(dtPolyDetail) * details.size());
    at += Aligned(sizeof(dtPolyDetail), header.detailMeshCount) +
          Aligned(sizeof(float) * 3, header.detailVertCount);
    const std::uint8_t* tris = at;

    int neededLinks = 0;
    for (std::size_t p = 0; p < polys.size(); ++p) {
        const dtPoly& poly = polys[p];
        if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON ||
            poly.getType() != DT_POLYTYPE_GROUND)
            return "a tile with a malformed polygon";
        for (int v = 0; v < poly.vertCount; ++v) {
            if (poly.verts[v] >= header.vertCount)
                return "a tile with a polygon vertex out of range";
            const unsigned short neighbour = poly.neis[v];
            if ((neighbour & DT_EXT_LINK) == 0 && neighbour > header.polyCount)
                return "a tile with a neighbour out of range";
            if (neighbour != 0)
                ++neededLinks;
        }
        const dtPolyDetail& detail = details[p];
        if (static_cast<long long>(detail.vertBase) + detail.vertCount > header.detailVertCount ||
            static_cast<long long>(detail.triBase) + detail.triCount > header.detailTriCount)
            return "a tile with a detail mesh out of range";
        const int vertexLimit = poly.vertCount + detail.vertCount;
        for (int t = 0; t < detail.triCount; ++t) {
            const std::uint8_t* tri = tris + (static_cast<std::size_t>(detail.triBase) + t) * 4;
            if (tri[0] >= vertexLimit || tri[1] >= vertexLimit || tri[2] >= vertexLimit)
                return "a tile with a detail triangle out of range";
        }
    }
    if (neededLinks > header.maxLinkCount)
        return "a tile with too few links";
    return nullptr;
}

} // namespace

NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(navMesh_);
}

std::shared_ptr<NavMeshData> NavMeshData::FromTileData(std::vector<std::uint8_t> tileData) {
    if (const char* problem = TileProblem(tileData))
        throw ArgumentException(std::string("The navigation mesh data is ") + problem + ".", "tileData");

    std::shared_ptr<NavMeshData> data(new NavMeshData());
    data->tileData_ = std::move(tileData);
    data->navMesh_ = dtAllocNavMesh();
    data->query_ = dtAllocNavMeshQuery();
    if (data->navMesh_ == nullptr || data->query_ == nullptr)
        throw InvalidOperationException("Out of memory for a navigation mesh.");

    // Detour writes links into the tile bytes it is given, so it gets its own copy.
    const int size = static_cast<int>(data->tileData_.size());
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<std::size_t>(size), DT_ALLOC_PERM));
    if (copy == nullptr)
        throw InvalidOperationException("Out of memory for a navigation mesh.");
    std::memcpy(copy, data->tileData_.data(), static_cast<std::size_t>(size));
    if (dtStatusFailed(data->navMesh_->init(copy, size, DT_TILE_FREE_DATA))) {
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
    if (!in || magic != FileMagic)
        throw IOException("Not a navigation mesh file" + where + ".");
    if (version != FileVersion)
        throw IOException("Unsupported navigation mesh file version " + std::to_string(version) + where +
                          ".");
    constexpr std::uint64_t MaxLength = 256ull << 20;
    if (length == 0 || length > MaxLength)
        throw IOException("Navigation mesh file has a bad length" + where + ".");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in || in.peek() != std::char_traits<char>::eof())
        throw IOException("Navigation mesh file is truncated or has trailing bytes" + where + ".");
    if (Checksum(bytes) != checksum)
        throw IOException("Navigation mesh file is damaged (checksum mismatch)" + where + ".");
    try {
        return FromTileData(std::move(bytes));
    } catch (const ArgumentException& error) {
        throw IOException(std::string(error.Message()) + where, std::current_exception());
    }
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

int NavMeshData::polygonCount() const {
    dtMeshHeader header;
    std::memcpy(&header, tileData_.data(), sizeof(header));
    return header.polyCount;
}

} // namespace Engine
