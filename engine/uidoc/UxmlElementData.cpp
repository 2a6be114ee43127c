/*
 * Converts element descriptions between JSON and UxmlElementData, and lays a described style over
 * an element's style. Read takes one object member by member and reaches nested elements through
 * the vector codec, which leads back to Read. Wrong values are failures, while unknown members
 * only give a warning. Write leaves out what is empty or unset, apart from the type.
 */
#include "engine/uidoc/UxmlElementData.h"

#include "engine/uidoc/ElementFactory.h"

namespace Engine::UIElements {

// Copies only the values that were given. An absent flexGrow keeps what the style already holds,
// while a written 0 replaces it.
void UxmlStyle::ApplyTo(ElementStyle& style) const {
    if (display)
        style.display = *display;
    if (flexGrow)
        style.flexGrow = *flexGrow;
    if (flexShrink)
        style.flexShrink = *flexShrink;
    if (marginLeft)
        style.marginLeft = *marginLeft;
    if (marginTop)
        style.marginTop = *marginTop;
    if (marginRight)
        style.marginRight = *marginRight;
    if (marginBottom)
        style.marginBottom = *marginBottom;
}

namespace {

using UIElements::UxmlStyle;

// Pairs each JSON key with the field it fills. ReadStyle and WriteStyle both loop over this table,
// but ApplyTo names the fields itself, so a new numeric property needs a row here and a line
// there.
constexpr std::pair<const char*, std::optional<float> UxmlStyle::*> numericStyles[] = {
    {"flexGrow", &UxmlStyle::flexGrow},       {"flexShrink", &UxmlStyle::flexShrink},
    {"marginLeft", &UxmlStyle::marginLeft},   {"marginTop", &UxmlStyle::marginTop},
    {"marginRight", &UxmlStyle::marginRight}, {"marginBottom", &UxmlStyle::marginBottom},
};

void ReadStyle(const Json& value, UxmlStyle& style, AssetReader& reader) {
    reader.ExpectObject(value);
    for (const auto& [key, member] : value.items()) {
        // Named so that it lasts until the end of this pass; an unnamed temporary would be gone
        // before the member is read.
        auto scope = reader.Enter(key);
        if (key == "display") {
            const std::string& display = reader.ReadString(member);
            // Checked before the mapping below, which would turn every text but "flex" into None.
            if (display != "flex" && display != "none")
                reader.Fail("display is \"flex\" or \"none\", not \"" + display + "\"");
            style.display = display == "flex" ? DisplayStyle::Flex : DisplayStyle::None;
            // "display" has no row in the numeric table, so going on would report it as unknown.
            continue;
        }
        bool known = false;
        for (const auto& [name, field] : numericStyles)
            if (key == name) {
                style.*field = static_cast<float>(reader.ReadNumber(member));
                known = true;
            }
        if (!known)
            reader.Warn("unknown style property '" + key + "' ignored");
    }
}

// Gives an empty object when no property is set, which Write takes as the sign to leave out
// "style".
Json WriteStyle(const UxmlStyle& style) {
    Json json = Json::object();
    if (style.display)
        json["display"] = *style.display == DisplayStyle::Flex ? "flex" : "none";
    for (const auto& [name, field] : numericStyles)
        if (style.*field)
            json[name] = *(style.*field);
    return json;
}

// Turns the value into the text SetAttribute will get: true becomes "true", the spelling Toggle
// compares with, and 0.5 becomes "0.5". Null, arrays and objects are refused.
std::string AttributeText(const Json& value, AssetReader& reader) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    if (value.is_number())
        return value.dump();
    reader.FailType("a string, a number or a boolean", value);
}

void ReadAttributes(const Json& value, UxmlElementData& field, AssetReader& reader) {
    reader.ExpectObject(value);
    field.attributes.clear();
    for (const auto& [key, member] : value.items()) {
        auto scope = reader.Enter(key);
        field.attributes.emplace_back(key, AttributeText(member, reader));
    }
}

} // namespace

} // namespace Engine::UIElements

namespace Engine {

void FieldCodec<UIElements::UxmlElementData>::Read(const Json& value, UIElements::UxmlElementData& field,
                                                   AssetReader& reader) {
    using namespace UIElements;
    reader.ExpectObject(value);
    // Starts from defaults, so nothing from an earlier value of the field survives when a member
    // is left out.
    field = UxmlElementData();
    for (const auto& [key, member] : value.items()) {
        auto scope = reader.Enter(key);
        if (key == "type") {
            field.type = reader.ReadString(member);
            // Looked up while the asset is read, so a misspelled type shows here and not first
            // when Build asks the factory for it.
            if (!ElementFactory::IsKnown(field.type))
                reader.Fail("unknown element type '" + field.type + "'");
        } else if (key == "name") {
            field.name = reader.ReadString(member);
        } else if (key == "classes") {
            FieldCodec<std::vector<std::string>>::Read(member, field.classes, reader);
        } else if (key == "text") {
            field.text = reader.ReadString(member);
        } else if (key == "attributes") {
            ReadAttributes(member, field, reader);
        } else if (key == "style") {
            ReadStyle(member, field.style, reader);
        } else if (key == "children") {
            FieldCodec<std::vector<UxmlElementData>>::Read(member, field.children, reader);
        } else {
            reader.Warn("unknown element member '" + key + "' ignored");
        }
    }
}

Json FieldCodec<UIElements::UxmlElementData>::Write(const UIElements::UxmlElementData& field, AssetWriter& writer) {
    Json json = Json::object();
    json["type"] = field.type;
    if (!field.name.empty())
        json["name"] = field.name;
    if (!field.classes.empty())
        json["classes"] = field.classes;
    // Tests for presence, not for emptiness: a given "" is written back, while an empty name
    // counts as no name.
    if (field.text)
        json["text"] = *field.text;
    if (!field.attributes.empty()) {
        // The list becomes an object keyed by name, so of two entries with the same name the later
        // value stays. Values are written as texts: a 0.5 that was read comes out as "0.5".
        Json attributes = Json::object();
        for (const auto& [name, value] : field.attributes)
            attributes[name] = value;
        json["attributes"] = attributes;
    }
    Json style = UIElements::WriteStyle(field.style);
    if (!style.empty())
        json["style"] = style;
    if (!field.children.empty())
        json["children"] = FieldCodec<std::vector<UIElements::UxmlElementData>>::Write(field.children, writer);
    return json;
}

} // namespace Engine
