// Typed files (data_<Type>.dat): the bytes are the file; loading it either gives an object or fails
// with the project's I/O or JSON error.

#include "fuzz/FuzzSupport.h"

#include "engine/core/TypeName.h"
#include "packages/common/Runtime/Storage/PersistentStorage.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace FuzzTypes {

// Members of the kinds the stored types hold: text, numbers, a flag, a list and an optional.
struct FuzzRecord {
    std::string UserId;
    long long Counter = 0;
    double Ratio = 0;
    bool Enabled = false;
    std::vector<std::string> Events;
    std::optional<int> Mode;
};

void to_json(nlohmann::ordered_json& json, const FuzzRecord& record) {
    json = nlohmann::ordered_json{{"UserId", record.UserId}, {"Counter", record.Counter},
                                  {"Ratio", record.Ratio},   {"Enabled", record.Enabled},
                                  {"Events", record.Events}};
    json["Mode"] = record.Mode ? nlohmann::ordered_json(*record.Mode) : nlohmann::ordered_json();
}

void from_json(const nlohmann::ordered_json& json, FuzzRecord& record) {
    if (json.contains("UserId"))
        json.at("UserId").get_to(record.UserId);
    if (json.contains("Counter"))
        json.at("Counter").get_to(record.Counter);
    if (json.contains("Ratio"))
        json.at("Ratio").get_to(record.Ratio);
    if (json.contains("Enabled"))
        json.at("Enabled").get_to(record.Enabled);
    if (json.contains("Events"))
        json.at("Events").get_to(record.Events);
    if (json.contains("Mode") && !json.at("Mode").is_null())
        record.Mode = json.at("Mode").get<int>();
}

} // namespace FuzzTypes

ENGINE_TYPE_NAME(FuzzTypes::FuzzRecord, "FuzzTypes.FuzzRecord")

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    Kelmora::Common::Storage::PersistentStorage<FuzzTypes::FuzzRecord> storage(Fuzz::Scratch());
    Fuzz::WriteFile(storage.File(), Fuzz::Text(data, size));
    Fuzz::ExpectCleanRefusal([&] {
        std::optional<FuzzTypes::FuzzRecord> loaded = storage.LoadData();
        if (loaded) {
            // What loads saves again and reads back the same.
            storage.SaveData(*loaded);
            const std::optional<FuzzTypes::FuzzRecord> again = storage.LoadData();
            Fuzz::Expect(again && again->UserId == loaded->UserId && again->Events == loaded->Events,
                         "a loaded record does not survive a save");
        }
    });
    return 0;
}
