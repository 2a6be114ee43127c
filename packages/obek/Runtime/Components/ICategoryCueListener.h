#pragma once

#include "engine/assets/TextAsset.h"
#include "engine/core/TypeName.h"

#include <memory>

namespace Kelmora::AudioModule::Components {

// A scene component told when an animator state of its category is entered or left
// (AnimatorCategoryBroadcaster).
class ICategoryCueListener {
public:
    virtual ~ICategoryCueListener() = default;
    virtual void Enter(const std::shared_ptr<Engine::TextAsset>& categoryId) = 0;
    virtual void Exit(const std::shared_ptr<Engine::TextAsset>& categoryId) = 0;
};

} // namespace Kelmora::AudioModule::Components

ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::ICategoryCueListener,
                 "Kelmora.AudioModule.Components.ICategoryCueListener")
