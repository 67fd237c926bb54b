/*
 * Keeps one process-wide skin manager behind ISkinManager and gives TSkinManage its state-only
 * behaviour. CreateSkinManager builds the instance on its first call, from the factory when one is
 * set and otherwise as a TSkinManage. SkinManager only reads that instance and FreeSkinManager
 * destroys it, so a factory set while an instance exists takes effect only for the next one.
 */
#include "skin/SkinManagerSeam.h"

#include "skin/SkinComponent.h"

#include <algorithm>

namespace vx {

namespace {

TSkinManagerFactory& Factory() {
    static TSkinManagerFactory factory;
    return factory;
}

std::unique_ptr<ISkinManager>& Instance() {
    static std::unique_ptr<ISkinManager> instance;
    return instance;
}

}  // namespace

TSkinManage::~TSkinManage() { activationState_ = 4; }

void TSkinManage::Register(TSkinData* component) {
    components_.push_back(component);
    // Only Register picks a default, so after the default is unregistered the next sfMainform
    // component registered takes its place.
    if (!defaultComponent_ && component->SkinFormtype() == sfMainform) defaultComponent_ = component;
}

void TSkinManage::Unregister(TSkinData* component) {
    components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
    if (defaultComponent_ == component) defaultComponent_ = nullptr;
    if (pendingComponent_ == component) pendingComponent_ = nullptr;
}

void TSkinManage::IssueCommand(TSkinCommand command, int delay) {
    pendingCommand_ = command;
    timerInterval_ = delay;
    // Before the first activation, scReskin and scPurge are only recorded.
    if (activationState_ != 0) {
        timerEnabled_ = true;
        return;
    }
    // Before the first activation there are no windows to go over: only the switch changes.
    if (command == scSkin) enabled_ = true;
    if (command == scUnskin) enabled_ = false;
}

ISkinManager* SkinManager() { return Instance().get(); }

ISkinManager& CreateSkinManager() {
    std::unique_ptr<ISkinManager>& instance = Instance();
    if (!instance) instance = Factory() ? Factory()() : std::make_unique<TSkinManage>();
    return *instance;
}

TSkinManagerFactory SetSkinManagerFactory(TSkinManagerFactory factory) {
    return std::exchange(Factory(), std::move(factory));
}

void FreeSkinManager() { Instance().reset(); }

}  // namespace vx
