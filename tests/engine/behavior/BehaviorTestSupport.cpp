#include "tests/engine/behavior/BehaviorTestSupport.h"

#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/behavior/BehaviorGraph.h"
#include "engine/behavior/BehaviorNodeRegistry.h"
#include "engine/behavior/RegisterBehaviorTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/RegisterNavigationTypes.h"

#include <atomic>
#include <fstream>
#include <random>
#include <stdexcept>

namespace BehaviorTests {

using namespace Engine;

void ProbeAction::Describe(NodeDescription<ProbeAction>& node) {
    node.Name("Probe")
        .Id("Probe")
        .Category("Test")
        .Field("Result", &ProbeAction::Result)
        .Field("RunningTicks", &ProbeAction::RunningTicks)
        .Field("Starts", &ProbeAction::Starts)
        .Field("Updates", &ProbeAction::Updates)
        .Field("Ends", &ProbeAction::Ends);
}

Node::Status ProbeAction::OnStart() {
    Starts.SetValue(Starts.Value() + 1);
    running_ = 0;
    return Status::Running;
}

Node::Status ProbeAction::OnUpdate() {
    Updates.SetValue(Updates.Value() + 1);
    if (running_ < RunningTicks) {
        ++running_;
        return Status::Running;
    }
    return Result == Outcome::Success ? Status::Success : Status::Failure;
}

void ProbeAction::OnEnd() {
    Ends.SetValue(Ends.Value() + 1);
}

void TestSensor::Describe(TypeDescription<TestSensor>& type) {
    type.Field("scale", &TestSensor::scale);
}

void OtherSensor::Describe(TypeDescription<OtherSensor>&) {}

void MeasureDistanceAction::Describe(NodeDescription<MeasureDistanceAction>& node) {
    node.Name("Measure distance")
        .Id(NodeId)
        .Category("Action")
        .Story("[Sensor] measure [Distance] to [Other]")
        .Field("Sensor", &MeasureDistanceAction::Sensor)
        .Field("Other", &MeasureDistanceAction::Other)
        .Field("Distance", &MeasureDistanceAction::Distance)
        .Field("Position", &MeasureDistanceAction::Position);
}

Node::Status MeasureDistanceAction::OnUpdate() {
    Ref<TestSensor> sensor = Sensor.Value();
    Ref<GameObject> other = Other.Value();
    if (!sensor || !other)
        return Status::Failure;
    const Vector3 there = other->transform().position();
    Position.SetValue(there);
    Distance.SetValue(Vector3::Distance(sensor->transform().position(), there) * sensor->scale);
    return Status::Success;
}

void ThrowingAction::Describe(NodeDescription<ThrowingAction>& node) {
    node.Name("Throw").Id("Throw");
}

Node::Status ThrowingAction::OnUpdate() {
    throw InvalidOperationException("the probe broke");
}

void RegisterTestTypes() {
    RegisterBehaviorTypes();
    RegisterNavigationTypes();
    TypeRegistry::Register<TestSensor, OtherSensor>();
    BehaviorNodeRegistry::Register<ProbeAction, MeasureDistanceAction, ThrowingAction>();
}

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("kelmora-behavior-" + std::to_string(seed()) + "-" + std::to_string(counter++));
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

AgentHarness::AgentHarness() {
    RegisterTestTypes();
    SceneManager::CreateScene("Behavior");
    bot = GameObject::Create("Bot");
    agent = bot->AddComponent<BehaviorGraphAgent>();
}

void AgentHarness::Run(const std::string& fieldsJson) {
    agent->SetGraph(BehaviorGraph::FromJson(Json::parse(fieldsJson), "Behavior/Test.asset.json"));
}

int AgentHarness::Int(const std::string& name) {
    int value = -1;
    return agent->GetVariableValue(name, value) ? value : -1;
}

} // namespace BehaviorTests
