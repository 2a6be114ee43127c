/*
 * Works on described types at run time: finds fields by name, casts and creates objects through
 * stored functions, and moves field values between JSON and an object. Reading is driven by the
 * keys in the file, writing by the list of described fields.
 */
#include "engine/assets/TypeInfo.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetWriter.h"
#include "engine/core/Exceptions.h"
#include "engine/core/ScriptableObject.h"

#include <algorithm>

namespace Engine {

// TypeDescription rejects a name already used in the type, current or former, so the first match
// is the only one.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const FieldInfo& field : fields_) {
        if (field.name == name)
            return &field;
        if (std::find(field.formerNames.begin(), field.formerNames.end(), name) != field.formerNames.end())
            return &field;
    }
    return nullptr;
}

bool TypeInfo::IsSameOrDerivedFrom(const TypeInfo& other) const {
    // Compares addresses, so both sides must be the registered descriptions, not look-alikes.
    for (const TypeInfo* at = this; at != nullptr; at = at->base_)
        if (at == &other)
            return true;
    return false;
}

void* TypeInfo::Cast(Object* object) const {
    if (object == nullptr || !cast_)
        return nullptr;
    return cast_(object);
}

Component* TypeInfo::AddComponent(GameObject& owner) const {
    if (kind_ != TypeKind::Component)
        throw InvalidOperationException("'" + fullName_ + "' is not a component type.");
    // An empty factory is what marks a component type as abstract.
    if (!addComponent_)
        throw InvalidOperationException("'" + fullName_ + "' is abstract and cannot be added.");
    return addComponent_(owner);
}

std::shared_ptr<ScriptableObject> TypeInfo::CreateAsset() const {
    if (kind_ != TypeKind::ScriptableObject)
        throw InvalidOperationException("'" + fullName_ + "' is not a settings asset type.");
    if (!createAsset_)
        throw InvalidOperationException("'" + fullName_ + "' is abstract and cannot be created.");
    return createAsset_();
}

void TypeInfo::ReadFields(void* self, const Json& fields, AssetReader& reader) const {
    reader.ExpectObject(fields);
    // Fields are assigned as they are met, so a failure part-way leaves the earlier ones already
    // changed in the object.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        auto scope = reader.Enter(it.key());
        const FieldInfo* field = FindField(it.key());
        if (field == nullptr) {
            reader.Warn("'" + fullName_ + "' has no field '" + it.key() + "'; the value is ignored");
            continue;
        }
        // With "velocity" as a former name of "speed", a file giving both has "velocity" skipped
        // here and "speed" read on its own turn.
        if (it.key() != field->name && SkipsFormerName(*field, fields, it.key())) {
            reader.Warn("'" + fullName_ + "' reads the field '" + field->name + "' once; '" + it.key() +
                        "' is ignored");
            continue;
        }
        field->read(self, it.value(), reader);
    }
}

// A field reads one of its names only: the current one when it is there, else the first former one.
// Reading it twice would let the second value replace what the first left pending (references into a
// list, for one).
bool TypeInfo::SkipsFormerName(const FieldInfo& field, const Json& fields, const std::string& formerName) {
    if (fields.contains(field.name))
        return true;
    // "First" means first in the iteration order of the JSON object, not in formerNames. Whichever
    // former name turns up first is read: if that is formerName it is kept, otherwise skipped.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it.key() == formerName)
            return false;
        if (std::find(field.formerNames.begin(), field.formerNames.end(), it.key()) != field.formerNames.end())
            return true;
    }
    return false;
}

Json TypeInfo::WriteFields(const void* self, AssetWriter& writer) const {
    Json fields = Json::object();
    // Only current names are written, so a file loaded through a former name is saved under the
    // new one.
    for (const FieldInfo& field : fields_)
        fields[field.name] = field.write(self, writer);
    return fields;
}

} // namespace Engine
