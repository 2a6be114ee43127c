#include "packages/backend/Runtime/ConfigDelivery/BackendConfig.h"

namespace Kelmora::Backend::ConfigDelivery {

void from_json(const Engine::Json& json, BackendConfig& config) {
    config.configHash = json.value("configHash", std::string());
    config.settings.clear();
    auto settings = json.find("settings");
    if (settings != json.end() && !settings->is_null())
        config.settings = settings->get<std::map<std::string, std::string>>();
}

void to_json(Engine::Json& json, const BackendConfig& config) {
    json = Engine::Json{{"configHash", config.configHash}, {"settings", config.settings}};
}

} // namespace Kelmora::Backend::ConfigDelivery
