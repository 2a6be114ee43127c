#include "tests/engine/navigation/NavigationTestSupport.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshHit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <random>

namespace NavigationTests {

using namespace Engine;

NavMeshBuildSource Box(Vector3 center, Vector3 size, int area, Quaternion rotation) {
    NavMeshBuildSource source;
    source.transform = Matrix4x4::TRS(center, rotation, Vector3::One());
    source.size = size;
    source.area = area;
    return source;
}

NavMeshBuildSource Floor(float width, float depth, float x, float z) {
    return Box(Vector3(x, -0.5f, z), Vector3(width, 1.0f, depth));
}

NavMeshBuildSource Obstacle(Vector3 centerOnGround, Vector3 size) {
    return Box(Vector3(centerOnGround.x, size.y * 0.5f, centerOnGround.z), size, NavMesh::NotWalkableArea);
}

std::shared_ptr<NavMeshData> Bake(const std::vector<NavMeshBuildSource>& sources,
                                  const NavMeshBuildSettings& settings) {
    std::shared_ptr<NavMeshData> data = NavMeshBuilder::BuildNavMeshData(settings, sources);
    EXPECT_NE(data, nullptr) << "the bake gave no navigation mesh";
    return data;
}

NavMeshDataInstance BakeAndAdd(const std::vector<NavMeshBuildSource>& sources,
                               const NavMeshBuildSettings& settings) {
    std::shared_ptr<NavMeshData> data = Bake(sources, settings);
    if (!data)
        return NavMeshDataInstance();
    return NavMesh::AddNavMeshData(std::move(data));
}

Vector3 NearestOnMesh(const Vector3& point) {
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(point, hit, 1000.0f, NavMesh::AllAreas)) << point.ToString();
    return hit.position();
}

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("kelmora-navigation-" + std::to_string(seed()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

std::shared_ptr<LogCapture> LogCapture::Install() {
    auto capture = std::make_shared<LogCapture>();
    capture->previous_ = Debug::LogHandler();
    Debug::SetLogHandler(capture);
    return capture;
}

void LogCapture::Uninstall() {
    if (previous_)
        Debug::SetLogHandler(std::move(previous_));
}

void LogCapture::LogFormat(LogType logType, const Object*, std::string_view format,
                           const std::vector<FormatArg>& args) {
    lines.emplace_back(logType, FormatArgs(format, args));
}

void LogCapture::LogException(std::exception_ptr exception, const Object*) {
    lines.emplace_back(LogType::Exception, DescribeException(exception));
}

bool LogCapture::Contains(LogType type, const std::string& part) const {
    for (const auto& [lineType, text] : lines)
        if (lineType == type && text.find(part) != std::string::npos)
            return true;
    return false;
}

int LogCapture::Count(LogType type) const {
    int count = 0;
    for (const auto& line : lines)
        if (line.first == type)
            ++count;
    return count;
}

} // namespace NavigationTests
