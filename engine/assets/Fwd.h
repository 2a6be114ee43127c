#pragma once

// Forward declarations for headers that only name the asset types (a component declaring its
// `static void Describe(Engine::TypeDescription<Foo>&)` needs nothing more).

namespace Engine {

class AssetDatabase;
class AssetReader;
class AssetWriter;
class ObjectTemplate;
class TypeInfo;
class TypeRegistry;
template <class T>
class TypeDescription;

} // namespace Engine
