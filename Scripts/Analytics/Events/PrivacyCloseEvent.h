#pragma once

#include "packages/analytics/AnalyticsEvent.h"

namespace Game::Analytics::Events {

// "Start Privacy Close": the player accepted the terms in this run.
class PrivacyCloseEvent : public Kelmora::Analytics::AnalyticsEvent {
public:
    std::string Name() const override { return "Start Privacy Close"; }
};

} // namespace Game::Analytics::Events
