#include "packages/analytics/KelmoralyticEventData.h"

namespace Kelmora::Analytics {

void to_json(Engine::Json& json, const KelmoralyticEventData& data) {
    json = Engine::Json::object();
    json["event_name"] = data.eventName;
    json["user_id"] = data.userId;
    json["event_time"] = data.eventTime;
    json["split_num"] = data.subsequence;
    json["value"] = data.value ? data.value->ToJson() : Engine::Json(nullptr);
}

} // namespace Kelmora::Analytics
