#pragma once

#include <type_traits>

namespace Engine::DI {

// The parts of a memory pool that do not depend on its item type; poolable items keep one to return
// themselves (`pool.Despawn(this)`).
class IMemoryPool {
public:
    virtual ~IMemoryPool() = default;

    virtual int NumTotal() const = 0;
    virtual int NumActive() const = 0;
    virtual int NumInactive() const = 0;
    // Makes or destroys free items until `desiredInactive` are free.
    virtual void Resize(int desiredInactive) = 0;
    virtual void ExpandBy(int count) = 0;
    virtual void ShrinkBy(int count) = 0;
    // Destroys the free items.
    virtual void Clear() = 0;

    // Returns a spawned item; throws InvalidOperationException for an item the pool did not hand out
    // or that was returned already.
    template <class T>
    void Despawn(T* item) {
        DespawnAddress(AddressOf(item));
    }

    template <class T>
    static const void* AddressOf(T* item) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(item);
        else
            return static_cast<const void*>(item);
    }

protected:
    virtual void DespawnAddress(const void* item) = 0;
};

} // namespace Engine::DI
