#pragma once
// A test component that writes every lifecycle hook it receives to a shared log as
// "<label>.<Hook>", and can run extra code in Start, Update and OnDestroy, so that a test
// sees the order in which the engine calls its components.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Component.h"

class HookRecorder : public Platform::Component {
public:
    HookRecorder(std::string label, std::vector<std::string>* log) : label_(std::move(label)), log_(log) {}

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override {
        Write("Start");
        if (onStart) onStart();
    }
    void Update() override {
        Write("Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override {
        Write("OnDestroy");
        if (onDestroy) onDestroy();
    }

private:
    void Write(const char* hook) { log_->push_back(label_ + "." + hook); }

    std::string label_;
    std::vector<std::string>* log_;
};
