#pragma once

#include "engine/assets/ObjectTemplate.h"

#include <memory>

namespace Engine {

// An object template seen through the component of type T that its root carries: what a content load
// of a component type gives. Nothing is instantiated; an empty view stands for "no such template or
// no such component on its root".
template <class T>
class TemplateComponent {
public:
    TemplateComponent() = default;
    explicit TemplateComponent(std::shared_ptr<ObjectTemplate> original) : template_(std::move(original)) {}

    explicit operator bool() const { return template_ != nullptr; }
    const std::shared_ptr<ObjectTemplate>& Template() const { return template_; }

    bool operator==(const TemplateComponent& other) const { return template_ == other.template_; }
    bool operator==(std::nullptr_t) const { return template_ == nullptr; }

private:
    std::shared_ptr<ObjectTemplate> template_;
};

} // namespace Engine
