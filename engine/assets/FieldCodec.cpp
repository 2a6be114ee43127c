/*
 * Converts engine value types (vectors, rotations, colours, rectangles, bounds, layer masks, keys
 * and curves) between JSON and their fields. The float-based types pass through ReadParts and the
 * integer vectors through ReadInts, which accept an array or an object with named members and
 * write straight into the field. Reading works in place, so a member left out of the object form
 * keeps the value the field held before. Path scopes entered on the reader mark the position being
 * read, so a scope has to stay alive while its value is read. The writers choose forms that the
 * matching Read accepts. A few helpers at the top serve the codec templates of the header.
 */
#include "engine/assets/FieldCodec.h"

#include "engine/assets/TypeInfo.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Exceptions.h"

#include <initializer_list>
#include <utility>

namespace Engine {

namespace {

using Part = std::pair<const char*, float*>;

// Reads [a, b, ...] (at least `minimum` numbers) or {"a": .., "b": ..}; members left out keep their values.
void ReadParts(const Json& value, AssetReader& reader, std::initializer_list<Part> parts, std::size_t minimum,
               const char* expected) {
    // The array form is positional. With a `minimum` below the number of parts the trailing parts
    // are optional: a Color takes 3 or 4 numbers, a Keyframe 2 to 4. Anything outside that range
    // fails before a part is changed.
    if (value.is_array()) {
        if (value.size() < minimum || value.size() > parts.size())
            reader.Fail(std::string("expected ") + expected + ", got an array of " +
                        std::to_string(value.size()) + " numbers");
        std::size_t i = 0;
        for (const Part& part : parts) {
            // A short array ends here, and the parts after it stay untouched. For [1, 0, 0] read
            // as a Color, i reaches 3 and "a" is not assigned.
            if (i == value.size())
                break;
            auto scope = reader.Enter(i);
            *part.second = static_cast<float>(reader.ReadNumber(value[i]));
            ++i;
        }
        return;
    }
    if (!value.is_object())
        reader.FailType(expected, value);
    // Walks the members present in the JSON rather than the expected parts, which is how a
    // misspelt name gets noticed. There is no minimum in this form: {} is accepted and changes
    // nothing.
    for (auto it = value.begin(); it != value.end(); ++it) {
        auto scope = reader.Enter(it.key());
        bool known = false;
        for (const Part& part : parts)
            if (it.key() == part.first) {
                *part.second = static_cast<float>(reader.ReadNumber(it.value()));
                known = true;
            }
        // An unknown member only warns, so the rest of the value still loads.
        if (!known)
            reader.Warn("unknown member '" + it.key() + "' ignored");
    }
}

// Goes through AssetWriter::Number so that non-finite parts become strings that JSON can hold.
Json WriteParts(std::initializer_list<float> parts) {
    Json array = Json::array();
    for (float part : parts)
        array.push_back(AssetWriter::Number(part));
    return array;
}

// The integer counterpart of ReadParts. An array has to give exactly one number per part, with no
// optional tail, while the object form may still leave members out.
void ReadInts(const Json& value, AssetReader& reader,
              std::initializer_list<std::pair<const char*, int*>> parts, const char* expected) {
    // The limits of int are widened to 64 bits for ReadInteger. They bound what it accepts, so the
    // casts to int below lose nothing.
    constexpr std::int64_t min = std::numeric_limits<int>::min();
    constexpr std::int64_t max = std::numeric_limits<int>::max();
    if (value.is_array()) {
        if (value.size() != parts.size())
            reader.Fail(std::string("expected ") + expected + ", got an array of " +
                        std::to_string(value.size()) + " numbers");
        std::size_t i = 0;
        for (const auto& part : parts) {
            // The scope takes i before the increment in the next statement, so an error names the
            // element actually being read.
            auto scope = reader.Enter(i);
            *part.second = static_cast<int>(reader.ReadInteger(value[i++], min, max));
        }
        return;
    }
    if (!value.is_object())
        reader.FailType(expected, value);
    for (auto it = value.begin(); it != value.end(); ++it) {
        auto scope = reader.Enter(it.key());
        bool known = false;
        for (const auto& part : parts)
            if (it.key() == part.first) {
                *part.second = static_cast<int>(reader.ReadInteger(it.value(), min, max));
                known = true;
            }
        if (!known)
            reader.Warn("unknown member '" + it.key() + "' ignored");
    }
}

} // namespace

namespace FieldCodecDetail {

// Builds the phrase used in messages about a reference or asset of the wrong type. The order of
// the casts matters: a Transform is also a Component, so it has to be tested before the general
// component case.
std::string DescribeObject(const Object& object) {
    if (auto* gameObject = dynamic_cast<const GameObject*>(&object))
        return "the object '" + gameObject->name() + "'";
    // The look-up may find no registered type, so both later uses of it have a fallback: the word
    // "component", or just the quoted name.
    const TypeInfo* type = TypeRegistry::FindFor(object);
    const std::string typeName = type != nullptr ? type->FullName() : std::string("component");
    if (auto* transform = dynamic_cast<const Transform*>(&object))
        return "the Transform of '" + transform->gameObject().name() + "'";
    if (auto* component = dynamic_cast<const Component*>(&object))
        return "the " + typeName + " of '" + component->gameObject().name() + "'";
    return "'" + object.name() + "'" + (type != nullptr ? " (" + type->FullName() + ")" : std::string());
}

// The codec template for described structs calls this and WriteFieldsOf because its header only
// forward-declares TypeInfo. `self` has to point to an object of exactly the type that `type`
// describes, since the type is lost in the void pointer.
void ReadFieldsOf(const TypeInfo& type, void* self, const Json& value, AssetReader& reader) {
    type.ReadFields(self, value, reader);
}

Json WriteFieldsOf(const TypeInfo& type, const void* self, AssetWriter& writer) {
    return type.WriteFields(self, writer);
}

} // namespace FieldCodecDetail

void FieldCodec<Vector2>::Read(const Json& value, Vector2& field, AssetReader& reader) {
    ReadParts(value, reader, {{"x", &field.x}, {"y", &field.y}}, 2, "a Vector2 ([x, y] or {\"x\", \"y\"})");
}
Json FieldCodec<Vector2>::Write(const Vector2& field, AssetWriter&) {
    return WriteParts({field.x, field.y});
}

void FieldCodec<Vector3>::Read(const Json& value, Vector3& field, AssetReader& reader) {
    ReadParts(value, reader, {{"x", &field.x}, {"y", &field.y}, {"z", &field.z}}, 3,
              "a Vector3 ([x, y, z] or {\"x\", \"y\", \"z\"})");
}
Json FieldCodec<Vector3>::Write(const Vector3& field, AssetWriter&) {
    return WriteParts({field.x, field.y, field.z});
}

void FieldCodec<Vector4>::Read(const Json& value, Vector4& field, AssetReader& reader) {
    ReadParts(value, reader, {{"x", &field.x}, {"y", &field.y}, {"z", &field.z}, {"w", &field.w}}, 4,
              "a Vector4 ([x, y, z, w] or {\"x\", \"y\", \"z\", \"w\"})");
}
Json FieldCodec<Vector4>::Write(const Vector4& field, AssetWriter&) {
    return WriteParts({field.x, field.y, field.z, field.w});
}

void FieldCodec<Vector2Int>::Read(const Json& value, Vector2Int& field, AssetReader& reader) {
    ReadInts(value, reader, {{"x", &field.x}, {"y", &field.y}}, "a Vector2Int ([x, y] or {\"x\", \"y\"})");
}
Json FieldCodec<Vector2Int>::Write(const Vector2Int& field, AssetWriter&) {
    return Json::array({field.x, field.y});
}

void FieldCodec<Vector3Int>::Read(const Json& value, Vector3Int& field, AssetReader& reader) {
    ReadInts(value, reader, {{"x", &field.x}, {"y", &field.y}, {"z", &field.z}},
             "a Vector3Int ([x, y, z] or {\"x\", \"y\", \"z\"})");
}
Json FieldCodec<Vector3Int>::Write(const Vector3Int& field, AssetWriter&) {
    return Json::array({field.x, field.y, field.z});
}

void FieldCodec<Quaternion>::Read(const Json& value, Quaternion& field, AssetReader& reader) {
    constexpr const char* expected = "a rotation (Euler degrees [x, y, z] or {\"x\", \"y\", \"z\", \"w\"})";
    // The length of the array selects its meaning: [0, 90, 0] is Euler degrees, while four numbers
    // are the raw x, y, z, w. This case has to come first, because the call below requires at
    // least 4 array elements and would reject three.
    if (value.is_array() && value.size() == 3) {
        Vector3 euler;
        ReadParts(value, reader, {{"x", &euler.x}, {"y", &euler.y}, {"z", &euler.z}}, 3, expected);
        field = Quaternion::Euler(euler);
        return;
    }
    // The four numbers are stored as read, without normalising. In the object form a missing
    // member keeps the current component of the field.
    ReadParts(value, reader, {{"x", &field.x}, {"y", &field.y}, {"z", &field.z}, {"w", &field.w}}, 4,
              expected);
}
Json FieldCodec<Quaternion>::Write(const Quaternion& field, AssetWriter&) {
    // Written as the quaternion itself: Euler angles would not give back the same four numbers.
    return Json{{"x", AssetWriter::Number(field.x)},
                {"y", AssetWriter::Number(field.y)},
                {"z", AssetWriter::Number(field.z)},
                {"w", AssetWriter::Number(field.w)}};
}

void FieldCodec<Color>::Read(const Json& value, Color& field, AssetReader& reader) {
    // ReadParts would leave the old alpha in place for three numbers, so it is made opaque first.
    // The object form is not covered: {"r": 1} keeps the alpha the field already has.
    if (value.is_array() && value.size() == 3)
        field.a = 1.0f;
    ReadParts(value, reader, {{"r", &field.r}, {"g", &field.g}, {"b", &field.b}, {"a", &field.a}}, 3,
              "a Color ([r, g, b, a] or {\"r\", \"g\", \"b\", \"a\"})");
}
Json FieldCodec<Color>::Write(const Color& field, AssetWriter&) {
    return WriteParts({field.r, field.g, field.b, field.a});
}

void FieldCodec<Rect>::Read(const Json& value, Rect& field, AssetReader& reader) {
    ReadParts(value, reader,
              {{"x", &field.x}, {"y", &field.y}, {"width", &field.width}, {"height", &field.height}}, 4,
              "a Rect ({\"x\", \"y\", \"width\", \"height\"} or [x, y, width, height])");
}
Json FieldCodec<Rect>::Write(const Rect& field, AssetWriter&) {
    return Json{{"x", AssetWriter::Number(field.x)},
                {"y", AssetWriter::Number(field.y)},
                {"width", AssetWriter::Number(field.width)},
                {"height", AssetWriter::Number(field.height)}};
}

// Members are applied in the order the JSON object is iterated, each on top of the previous
// result. If both "extents" and "size" are present, the one visited last decides.
void FieldCodec<Bounds>::Read(const Json& value, Bounds& field, AssetReader& reader) {
    reader.ExpectObject(value);
    for (auto it = value.begin(); it != value.end(); ++it) {
        auto scope = reader.Enter(it.key());
        if (it.key() == "center") {
            FieldCodec<Vector3>::Read(it.value(), field.center, reader);
        } else if (it.key() == "extents") {
            FieldCodec<Vector3>::Read(it.value(), field.extents, reader);
        } else if (it.key() == "size") {
            // Starts from the current size so that a partial object such as {"x": 4} changes one
            // axis and keeps the other two.
            Vector3 size = field.Size();
            FieldCodec<Vector3>::Read(it.value(), size, reader);
            field.SetSize(size);
        } else {
            reader.Warn("unknown member '" + it.key() + "' ignored");
        }
    }
}
Json FieldCodec<Bounds>::Write(const Bounds& field, AssetWriter& writer) {
    return Json{{"center", FieldCodec<Vector3>::Write(field.center, writer)},
                {"extents", FieldCodec<Vector3>::Write(field.extents, writer)}};
}

// Accepts layer names or a number. The names are collected in a local mask, so an unknown name
// fails without altering the field, and an empty array gives the mask 0.
void FieldCodec<LayerMask>::Read(const Json& value, LayerMask& field, AssetReader& reader) {
    if (value.is_array()) {
        std::int32_t mask = 0;
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto scope = reader.Enter(i);
            const std::string& name = reader.ReadString(value[i]);
            const int layer = LayerMask::NameToLayer(name);
            if (layer < 0)
                reader.Fail("no layer is named '" + name + "'");
            // Names that resolve to layers 3 and 5 give 8 | 32 = 40; repeating a name changes
            // nothing. The shift and the OR are done unsigned because layer 31 would need the sign
            // bit of a signed int.
            mask = static_cast<std::int32_t>(static_cast<std::uint32_t>(mask) | (1u << layer));
        }
        field.SetValue(mask);
        return;
    }
    if (!value.is_number())
        reader.FailType("a layer mask (a number or an array of layer names)", value);
    // Masks may be written signed (-1 for every layer) or unsigned (4294967295).
    const std::int64_t number = reader.ReadInteger(value, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::uint32_t>::max());
    // Going through uint32 maps both spellings to the same bits: -1 and 4294967295 become
    // 0xFFFFFFFF, which is stored as -1. Write then gives the signed form.
    field.SetValue(static_cast<std::int32_t>(static_cast<std::uint32_t>(number)));
}
Json FieldCodec<LayerMask>::Write(const LayerMask& field, AssetWriter&) {
    return field.Value();
}

// Only time and value are required in the array form: [0.5, 1] sets those two and leaves the
// tangents as they were. The object form requires none of the four.
void FieldCodec<Keyframe>::Read(const Json& value, Keyframe& field, AssetReader& reader) {
    ReadParts(value, reader,
              {{"time", &field.time},
               {"value", &field.value},
               {"inTangent", &field.inTangent},
               {"outTangent", &field.outTangent}},
              2, "a key ({\"time\", \"value\", \"inTangent\", \"outTangent\"})");
}
Json FieldCodec<Keyframe>::Write(const Keyframe& field, AssetWriter&) {
    return Json{{"time", AssetWriter::Number(field.time)},
                {"value", AssetWriter::Number(field.value)},
                {"inTangent", AssetWriter::Number(field.inTangent)},
                {"outTangent", AssetWriter::Number(field.outTangent)}};
}

void FieldCodec<AnimationCurve>::Read(const Json& value, AnimationCurve& field, AssetReader& reader) {
    const Json* keys = &value;
    // Optional because only the object form adds "keys" to the path. It is declared out here so
    // that it outlives the block below and still covers the reading of the keys and a failure of
    // SetKeys.
    std::optional<AssetReader::PathScope> scope;
    if (value.is_object()) {
        if (!value.contains("keys"))
            reader.Fail("expected a curve ({\"keys\": [...]}), got an object without \"keys\"");
        for (auto it = value.begin(); it != value.end(); ++it)
            if (it.key() != "keys") {
                // These warnings are given before "keys" is entered, so their path names the stray
                // member beside it, not one inside it.
                auto member = reader.Enter(it.key());
                reader.Warn("unknown member '" + it.key() + "' ignored");
            }
        scope.emplace(reader.Enter("keys"));
        keys = &value["keys"];
    }
    if (!keys->is_array())
        reader.FailType("a curve ({\"keys\": [...]} or an array of keys)", *keys);
    // The keys are read into a separate list, so a bad key leaves the curve as it was. Each starts
    // as a default Keyframe, which supplies whatever the JSON leaves out.
    std::vector<Keyframe> read(keys->size());
    for (std::size_t i = 0; i < keys->size(); ++i) {
        auto element = reader.Enter(i);
        FieldCodec<Keyframe>::Read((*keys)[i], read[i], reader);
    }
    // SetKeys may reject the list as a whole. Its exception is turned into a reader failure so
    // that it is reported like the other errors in the document.
    try {
        field.SetKeys(std::move(read));
    } catch (const ArgumentException& bad) {
        reader.Fail(bad.Message());
    }
}
Json FieldCodec<AnimationCurve>::Write(const AnimationCurve& field, AssetWriter& writer) {
    Json keys = Json::array();
    for (const Keyframe& key : field.Keys())
        keys.push_back(FieldCodec<Keyframe>::Write(key, writer));
    return Json{{"keys", std::move(keys)}};
}

} // namespace Engine
