#include "engine/camera/VirtualCameraBase.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Engine {

namespace {

// Every listed camera is enabled and active; a camera leaves the list in OnDisable (or, at the latest,
// when it is freed), so the pointers never outlive their objects.
std::vector<VirtualCameraBase*>& EnabledList() {
    static std::vector<VirtualCameraBase*> cameras;
    return cameras;
}

std::uint64_t& LastStamp() {
    static std::uint64_t stamp = 0;
    return stamp;
}

} // namespace

VirtualCameraBase::~VirtualCameraBase() {
    Unlist();
}

void VirtualCameraBase::Describe(TypeDescription<VirtualCameraBase>& type) {
    type.Field("priority", &VirtualCameraBase::priority);
}

void VirtualCameraBase::UpdateCameraState(float, float) {}

void VirtualCameraBase::ForceCameraPosition(const Vector3& position, const Quaternion& rotation) {
    transform().SetPositionAndRotation(position, rotation);
}

void VirtualCameraBase::OnEnable() {
    Unlist();
    enabledStamp = ++LastStamp();
    EnabledList().push_back(this);
}

void VirtualCameraBase::OnDisable() {
    Unlist();
}

const std::vector<VirtualCameraBase*>& VirtualCameraBase::Enabled() {
    return EnabledList();
}

void VirtualCameraBase::Unlist() {
    std::erase(EnabledList(), this);
}

} // namespace Engine
