#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Collider.h"

#include <functional>
#include <string>
#include <vector>

// Test script: writes every trigger callback its object gets into a shared journal as
// "Enter Self<-Other" (object names) and runs an optional reaction after recording.
class ContactRecorder : public Engine::MonoBehaviour {
public:
    explicit ContactRecorder(std::vector<std::string>* journal, std::string tag = {})
        : journal_(journal), tag_(std::move(tag)) {}

    std::function<void(Engine::Collider&)> onEnter;
    std::function<void(Engine::Collider&)> onStay;

    void OnTriggerEnter(Engine::Collider& other) override {
        Record("Enter", other);
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerStay(Engine::Collider& other) override {
        Record("Stay", other);
        if (onStay)
            onStay(other);
    }
    void OnTriggerExit(Engine::Collider& other) override { Record("Exit", other); }

private:
    void Record(const char* kind, Engine::Collider& other) {
        journal_->push_back(std::string(kind) + " " + gameObject().name() + tag_ + "<-" +
                            other.gameObject().name());
    }

    std::vector<std::string>* journal_;
    std::string tag_;
};
