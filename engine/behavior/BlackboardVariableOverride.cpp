/*
 * Converts an agent's variable override between JSON and a record tagged with the kind of value
 * given. Literals stay raw JSON, because the variable's type is not known here, while object
 * references go through the reader, whose callbacks fill in the Ref fields. The kind tells which
 * value field counts, and Write emits that one alone.
 */
#include "engine/behavior/BlackboardVariableOverride.h"

namespace Engine {

void FieldCodec<BlackboardVariableOverride>::Read(const Json& value, BlackboardVariableOverride& field,
                                                  AssetReader& reader) {
    reader.ExpectObject(value);
    // Clears what an earlier read left behind, so fields the new kind does not use are empty.
    field = BlackboardVariableOverride();
    if (!value.contains("name"))
        reader.Fail("a variable value needs the variable's \"name\"");
    {
        auto scope = reader.Enter("name");
        field.name = reader.ReadString(value["name"]);
    }
    // Counts the forms present: "value" together with "object" gives 2 and a bare name gives 0,
    // and both are refused.
    const int given = static_cast<int>(value.contains("value")) + static_cast<int>(value.contains("object")) +
                      static_cast<int>(value.contains("objects"));
    if (given != 1)
        reader.Fail("the value of '" + field.name +
                    "' needs exactly one of \"value\", \"object\", \"objects\"");

    if (value.contains("value")) {
        field.kind = BlackboardVariableOverride::Kind::Value;
        field.value = value["value"];
    } else if (value.contains("object")) {
        auto scope = reader.Enter("object");
        field.kind = BlackboardVariableOverride::Kind::Object;
        // The callback captures field by reference, so field must stay alive at the same address
        // until the callback has run.
        reader.ReadReference(value["object"],
                             [&field](Object* target, AssetReader&) { field.object = Ref<Object>(target); });
    } else {
        auto scope = reader.Enter("objects");
        field.kind = BlackboardVariableOverride::Kind::Objects;
        const Json& objects = value["objects"];
        reader.ExpectArray(objects);
        // Sized once before the loop because each callback keeps a reference to its slot; growing
        // the vector meanwhile could move the slots and leave those references dangling. [7, 9]
        // makes two slots, filled by index, so the file's order is kept.
        field.objects.resize(objects.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            auto at = reader.Enter(i);
            Ref<Object>& slot = field.objects[i];
            reader.ReadReference(objects[i],
                                 [&slot](Object* target, AssetReader&) { slot = Ref<Object>(target); });
        }
    }
}

Json FieldCodec<BlackboardVariableOverride>::Write(const BlackboardVariableOverride& field,
                                                   AssetWriter& writer) {
    Json written = Json::object();
    written["name"] = field.name;
    switch (field.kind) {
    case BlackboardVariableOverride::Kind::Value:
        written["value"] = field.value;
        break;
    case BlackboardVariableOverride::Kind::Object:
        written["object"] = writer.WriteReference(field.object.Get());
        break;
    case BlackboardVariableOverride::Kind::Objects: {
        Json objects = Json::array();
        // An entry whose object is gone is passed on as null and not skipped, which keeps the
        // count and positions.
        for (const Ref<Object>& object : field.objects)
            objects.push_back(writer.WriteReference(object.Get()));
        written["objects"] = std::move(objects);
        break;
    }
    }
    return written;
}

} // namespace Engine
