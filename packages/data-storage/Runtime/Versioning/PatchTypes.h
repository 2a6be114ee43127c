#pragma once

#include "packages/data-storage/Runtime/Versioning/BasePatch.h"

#include "engine/assets/TypeInfo.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/TypeName.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Kelmora::DataStorage::Versioning {

// The patch classes a DataVersionSettings asset may hold. Each patch in the asset is stored with its own
// class, {"type": "<full type name>", "data": {<the patch's fields>}}, so a class is registered before the
// asset loads:
//
//   class ScoresPatch : public BasePatch {
//   public:
//       static void Describe(Engine::TypeDescription<ScoresPatch>& type);   // its serialised fields
//       ...
//   };
//   ENGINE_TYPE_NAME(Game::ScoresPatch, "Game.ScoresPatch")
//
//   PatchTypes::Register<ScoresPatch>();
class PatchTypes {
public:
    PatchTypes() = delete;

    struct Entry {
        std::string fullName;
        std::type_index type;
        const Engine::TypeInfo* info;
        std::function<std::shared_ptr<BasePatch>()> create;
        // The patch as a pointer to its own class, for the type description's field functions.
        std::function<void*(BasePatch&)> self;
    };

    template <class T>
    static void Register();

    // Null when no patch class has that name, or the patch's class is not registered.
    static const Entry* Find(std::string_view fullName);
    static const Entry* FindFor(const BasePatch& patch);

private:
    static void Add(Entry entry);
};

template <class T>
void PatchTypes::Register() {
    static_assert(std::is_base_of_v<BasePatch, T>, "a patch class derives from BasePatch");
    static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                  "a patch class is created from the asset: it needs a default constructor");
    const Engine::TypeInfo& info = Engine::TypeRegistry::Get<T>();
    Add(Entry{std::string(Engine::FullTypeName<T>()), std::type_index(typeid(T)), &info,
              []() -> std::shared_ptr<BasePatch> { return std::make_shared<T>(); },
              [](BasePatch& patch) -> void* {
                  return static_cast<T*>(&patch);
              }});
}

} // namespace Kelmora::DataStorage::Versioning
