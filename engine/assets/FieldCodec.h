#pragma once

// Engine::FieldCodec<T>: how a field of type T is read from and written to JSON.
//
//   bool                       true / false
//   integers (all widths)      a whole number in the type's range
//   float, double              a number; also "Infinity", "-Infinity", "NaN"
//   std::string                a string
//   enums                      the number, or the value's name when the enum has ENGINE_ENUM_NAMES
//   Vector2/3/4, Vector2Int/3Int   [x, y(, z, w)] or {"x": .., "y": ..}
//   Quaternion                 Euler degrees [x, y, z], or {"x", "y", "z", "w"} (written so)
//   Color                      [r, g, b(, a)] or {"r", "g", "b", "a"}; a defaults to 1
//   Rect                       {"x", "y", "width", "height"} or [x, y, width, height]
//   Bounds                     {"center": [..], "extents": [..]} (or "size" instead of "extents")
//   LayerMask                  the mask number, or an array of layer names
//   Keyframe, AnimationCurve   {"time", "value", "inTangent", "outTangent"}; {"keys": [..]} or [..]
//   std::vector<T>             an array
//   std::optional<T>           null or the value
//   Engine::Ref<T>             null, or the local id of an object or component in the same file (an
//                              object's id stands for its T component, or its Transform)
//   std::shared_ptr<T>         an asset (settings asset or ObjectTemplate): null, a path relative to the
//                              assets folder ("Settings/Gameplay.asset.json"), or {"guid": "..."}
//   described structs          an object of the struct's fields (see TypeDescription.h)
//
// A new field type gets a specialisation with
//   static void Read(const Json& value, T& field, AssetReader& reader);   // in place
//   static Json Write(const T& field, AssetWriter& writer);

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetWriter.h"
#include "engine/assets/Describable.h"
#include "engine/assets/EnumNames.h"
#include "engine/assets/Json.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/AnimationCurve.h"
#include "engine/core/Math/Bounds.h"
#include "engine/core/Math/Color.h"
#include "engine/core/Math/Keyframe.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Rect.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/Math/Vector2Int.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Math/Vector3Int.h"
#include "engine/core/Math/Vector4.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class TypeInfo;

template <class T>
struct FieldCodec;

template <class T>
concept HasFieldCodec = requires(const Json& value, T& field, const T& constField, AssetReader& reader,
                                 AssetWriter& writer) {
    FieldCodec<T>::Read(value, field, reader);
    { FieldCodec<T>::Write(constField, writer) } -> std::convertible_to<Json>;
};

// Defined in TypeRegistry.h (registers T on first use).
template <class T>
const TypeInfo& RegisteredType();

namespace FieldCodecDetail {
// The name of T for messages: its declared name, or a generic word.
template <class T>
std::string NameOf(std::string_view fallback) {
    if constexpr (HasTypeName<T>)
        return std::string(FullTypeName<T>());
    else
        return std::string(fallback);
}
std::string DescribeObject(const Object& object);
void ReadFieldsOf(const TypeInfo& type, void* self, const Json& value, AssetReader& reader);
Json WriteFieldsOf(const TypeInfo& type, const void* self, AssetWriter& writer);
} // namespace FieldCodecDetail

template <>
struct FieldCodec<bool> {
    static void Read(const Json& value, bool& field, AssetReader& reader) { field = reader.ReadBool(value); }
    static Json Write(bool field, AssetWriter&) { return field; }
};

template <class T>
requires std::integral<T> &&(!std::same_as<T, bool>)&&(!std::same_as<T, char>)struct FieldCodec<T> {
    static void Read(const Json& value, T& field, AssetReader& reader) {
        if constexpr (std::is_signed_v<T>)
            field = static_cast<T>(
                reader.ReadInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        else
            field = static_cast<T>(reader.ReadUnsigned(value, std::numeric_limits<T>::max()));
    }
    static Json Write(T field, AssetWriter&) { return field; }
};

template <class T>
requires std::floating_point<T>
struct FieldCodec<T> {
    static void Read(const Json& value, T& field, AssetReader& reader) {
        field = static_cast<T>(reader.ReadNumber(value));
    }
    static Json Write(T field, AssetWriter&) {
        if constexpr (std::is_same_v<T, float>)
            return AssetWriter::Number(field);
        else
            return AssetWriter::Number(static_cast<double>(field));
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& value, std::string& field, AssetReader& reader) {
        field = reader.ReadString(value);
    }
    static Json Write(const std::string& field, AssetWriter&) { return field; }
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    using Underlying = std::underlying_type_t<E>;

    static void Read(const Json& value, E& field, AssetReader& reader) {
        if constexpr (HasEnumNames<E>) {
            if (value.is_string()) {
                const std::string& name = value.get_ref<const std::string&>();
                for (const auto& entry : EnumNames<E>::entries)
                    if (entry.name == name) {
                        field = entry.value;
                        return;
                    }
                std::string known;
                for (const auto& entry : EnumNames<E>::entries)
                    known += (known.empty() ? "" : ", ") + std::string(entry.name);
                reader.Fail("'" + name + "' is not a value of " + FieldCodecDetail::NameOf<E>("the enum") +
                            " (" + known + ")");
            }
            if (!value.is_number())
                reader.FailType("a number or a value name", value);
        }
        Underlying number{};
        FieldCodec<Underlying>::Read(value, number, reader);
        field = static_cast<E>(number);
    }

    static Json Write(E field, AssetWriter&) {
        if constexpr (HasEnumNames<E>) {
            for (const auto& entry : EnumNames<E>::entries)
                if (entry.value == field)
                    return std::string(entry.name);
        }
        return static_cast<Underlying>(field);
    }
};

#define ENGINE_DECLARE_FIELD_CODEC(Type)                                                                     \
    template <>                                                                                              \
    struct FieldCodec<Type> {                                                                                \
        static void Read(const Json& value, Type& field, AssetReader& reader);                               \
        static Json Write(const Type& field, AssetWriter& writer);                                           \
    };

ENGINE_DECLARE_FIELD_CODEC(Vector2)
ENGINE_DECLARE_FIELD_CODEC(Vector3)
ENGINE_DECLARE_FIELD_CODEC(Vector4)
ENGINE_DECLARE_FIELD_CODEC(Vector2Int)
ENGINE_DECLARE_FIELD_CODEC(Vector3Int)
ENGINE_DECLARE_FIELD_CODEC(Quaternion)
ENGINE_DECLARE_FIELD_CODEC(Color)
ENGINE_DECLARE_FIELD_CODEC(Rect)
ENGINE_DECLARE_FIELD_CODEC(Bounds)
ENGINE_DECLARE_FIELD_CODEC(LayerMask)
ENGINE_DECLARE_FIELD_CODEC(Keyframe)
ENGINE_DECLARE_FIELD_CODEC(AnimationCurve)

#undef ENGINE_DECLARE_FIELD_CODEC

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& value, std::vector<T>& field, AssetReader& reader) {
        reader.ExpectArray(value);
        field.clear();
        // Elements are read in place (reference fields remember where they live).
        field.resize(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto scope = reader.Enter(i);
            if constexpr (std::is_same_v<T, bool>) {
                bool element = false;
                FieldCodec<bool>::Read(value[i], element, reader);
                field[i] = element;
            } else {
                FieldCodec<T>::Read(value[i], field[i], reader);
            }
        }
    }
    static Json Write(const std::vector<T>& field, AssetWriter& writer) {
        Json array = Json::array();
        for (const auto& element : field)
            array.push_back(FieldCodec<T>::Write(static_cast<const T&>(element), writer));
        return array;
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(const Json& value, std::optional<T>& field, AssetReader& reader) {
        if (value.is_null()) {
            field.reset();
            return;
        }
        if (!field)
            field.emplace();
        FieldCodec<T>::Read(value, *field, reader);
    }
    static Json Write(const std::optional<T>& field, AssetWriter& writer) {
        return field ? FieldCodec<T>::Write(*field, writer) : Json(nullptr);
    }
};

template <class T>
requires std::is_base_of_v<Object, T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& value, Ref<T>& field, AssetReader& reader) {
        field.Reset();
        reader.ReadReference(value,
                             [&field](Object* target, AssetReader& at) { field = Resolve(target, at); });
    }
    static Json Write(const Ref<T>& field, AssetWriter& writer) { return writer.WriteReference(field.Get()); }

private:
    static T* Resolve(Object* target, AssetReader& reader) {
        if (target == nullptr)
            return nullptr;
        if (T* match = dynamic_cast<T*>(target))
            return match;
        if constexpr (std::is_base_of_v<Component, T>) {
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                if constexpr (std::is_same_v<T, Transform>) {
                    return &object->transform();
                } else {
                    if (T* component = object->GetComponent<T>())
                        return component;
                    reader.Fail(FieldCodecDetail::DescribeObject(*target) + " has no " +
                                FieldCodecDetail::NameOf<T>("component of the field's type"));
                }
            }
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            if (auto* component = dynamic_cast<Component*>(target))
                return &component->gameObject();
        }
        reader.Fail(FieldCodecDetail::DescribeObject(*target) + " is not a " +
                    FieldCodecDetail::NameOf<T>("object of the field's type"));
    }
};

template <class T>
requires std::is_base_of_v<Object, T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(const Json& value, std::shared_ptr<T>& field, AssetReader& reader) {
        std::shared_ptr<Object> asset = reader.ReadAsset(value);
        if (!asset) {
            field.reset();
            return;
        }
        field = std::dynamic_pointer_cast<T>(asset);
        if (!field)
            reader.Fail("the asset " + FieldCodecDetail::DescribeObject(*asset) + " is not a " +
                        FieldCodecDetail::NameOf<T>("asset of the field's type"));
    }
    static Json Write(const std::shared_ptr<T>& field, AssetWriter& writer) {
        return writer.WriteAsset(std::static_pointer_cast<Object>(field));
    }
};

template <class T>
requires Describable<T> &&(!std::is_base_of_v<Object, T>)&&(!std::is_enum_v<T>)struct FieldCodec<T> {
    static void Read(const Json& value, T& field, AssetReader& reader) {
        FieldCodecDetail::ReadFieldsOf(RegisteredType<T>(), &field, value, reader);
    }
    static Json Write(const T& field, AssetWriter& writer) {
        return FieldCodecDetail::WriteFieldsOf(RegisteredType<T>(), &field, writer);
    }
};

} // namespace Engine
