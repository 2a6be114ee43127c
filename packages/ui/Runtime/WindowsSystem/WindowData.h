#pragma once

#include "engine/core/TypeName.h"

#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

namespace Kelmora::UI::WindowsSystem {

// The root of every window's open parameters: a record without members. Two records are equal when
// they are the same object or of the same concrete record type; derived records with members add them
// to Equals and GetHashCode (calling the base) and to their printable form. Compared through
// `const WindowData&`, the concrete types decide:
//
//   struct Data : WindowData {
//       int Placement = 0;
//       bool Equals(const WindowData& other) const override {
//           return WindowData::Equals(other) && Placement == static_cast<const Data&>(other).Placement;
//       }
//   };
class WindowData {
public:
    WindowData() = default;
    WindowData(const WindowData&) = default;
    virtual ~WindowData() = default;

    // The same concrete record type (derived records add their members).
    virtual bool Equals(const WindowData& other) const { return this == &other || typeid(*this) == typeid(other); }
    // The concrete record type's hash (derived records mix in their members).
    virtual std::size_t GetHashCode() const { return typeid(*this).hash_code(); }
    // The record's type name and its members in braces.
    virtual std::string ToString() const { return "WindowData { }"; }
    // A copy of the concrete record.
    virtual std::shared_ptr<const WindowData> Clone() const { return std::make_shared<const WindowData>(*this); }

    friend bool operator==(const WindowData& a, const WindowData& b) { return a.Equals(b); }

protected:
    WindowData& operator=(const WindowData&) = default;
};

} // namespace Kelmora::UI::WindowsSystem

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::WindowData, "Kelmora.UI.WindowsSystem.WindowData")
