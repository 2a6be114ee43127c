#pragma once

#include <optional>

namespace Kelmora::Common::Storage {

// Reads the stored object of one type; no object when nothing is stored.
template <class T>
class IStorageReader {
public:
    virtual ~IStorageReader() = default;
    virtual std::optional<T> LoadData() = 0;
};

} // namespace Kelmora::Common::Storage
