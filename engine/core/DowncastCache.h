#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace Engine {

// dynamic_cast<T*> with a small cache of its answers. For a pointer of static type From, the result of
// the cast depends only on the object's most-derived type: null, or the pointer moved by a fixed offset.
// So the cache maps the type_info of the object's dynamic type (read from the object, as typeid does) to
// that offset, and answers exactly what dynamic_cast would, also for an object under construction or
// destruction (its dynamic type is then the class being built or torn down). A miss asks dynamic_cast
// once and keeps the answer in one of a few ways per (T, From), replaced round-robin.
//
// Cost: a hit is two loads and a compare per way, where dynamic_cast walks the class graph and compares
// type names; the engine resolves Ref<T> and looks components up by type on every frame.
//
//     CrowdUnit* unit = DowncastCache<CrowdUnit>::Cast(component);   // same as dynamic_cast<CrowdUnit*>
template <class T>
class DowncastCache {
public:
    template <class From>
    static T* Cast(From* object) {
        static_assert(std::is_polymorphic_v<From>, "DowncastCache needs a polymorphic source type");
        if (object == nullptr)
            return nullptr;
        if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<From>>) {
            return object; // an upcast needs no look-up
        } else {
            const std::type_info* type = &typeid(*object);
            Way* ways = CacheFor<std::remove_cv_t<From>>();
            for (int i = 0; i < Ways; ++i)
                if (ways[i].type == type)
                    return Apply(object, ways[i]);
            T* cast = dynamic_cast<T*>(object);
            Way& way = ways[NextWay<std::remove_cv_t<From>>()];
            way.type = type;
            way.matches = cast != nullptr;
            way.offset = cast != nullptr ? reinterpret_cast<const char*>(cast) -
                                               reinterpret_cast<const char*>(object)
                                         : 0;
            return cast;
        }
    }

private:
    static constexpr int Ways = 4;
    struct Way {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool matches = false;
    };

    template <class From>
    static T* Apply(From* object, const Way& way) {
        if (!way.matches)
            return nullptr;
        using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
        return reinterpret_cast<T*>(reinterpret_cast<Byte*>(object) + way.offset);
    }

    // Per (T, From); thread-local, so a stray thread never races the main thread's entries.
    template <class From>
    static Way* CacheFor() {
        static thread_local Way ways[Ways];
        return ways;
    }
    template <class From>
    static int NextWay() {
        static thread_local int next = 0;
        const int way = next;
        next = (next + 1) % Ways;
        return way;
    }
};

} // namespace Engine
