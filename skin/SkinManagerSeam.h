// The window manager as a skin component sees it. The skin engine builds the
// manager proper on this interface; until it does, TSkinManage keeps only the
// state the components set (registrations, the pending command, the switch),
// so the component can be built and tested without any window being skinned.
//
//   ISkinManager          every call a skin component makes to the manager
//   TSkinManage           the process-wide manager: state only, no windows yet
//   SkinManager           the manager, or nullptr while no component asked for one
//   CreateSkinManager     the manager, made on first use
//   SetSkinManagerFactory what CreateSkinManager makes (tests put a recorder there)
//   FreeSkinManager       ends the manager (program end, tests)
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vx {

class TSkinData;
class TCustomForm;

// Commands a component leaves for the manager's timer.
enum TSkinCommand { scSkin = 1, scUnskin = 2, scReskin = 3, scPurge = 6 };
// The delay in milliseconds every component command is issued with.
constexpr int SkinCommandDelay = 250;

class ISkinManager {
public:
    virtual ~ISkinManager() = default;

    // Appends component; the first sfMainform component becomes the default one.
    virtual void Register(TSkinData* component) = 0;
    // Forgets component, also as the default and as the pending one.
    virtual void Unregister(TSkinData* component) = 0;
    // The component whose command runs next and who is told when it ran.
    virtual void SetPendingComponent(TSkinData* component) = 0;
    // Runs command after delay once windows have been activated, at once before that.
    virtual void IssueCommand(TSkinCommand command, int delay) = 0;
    // 0 until the first window activation; while 0 switches take effect at once.
    virtual int ActivationState() const = 0;
    virtual void SetActivationState(int value) = 0;
    // Switches skinning on or off without a pass over the windows.
    virtual void SetEnabled(bool value) = 0;
    // Starts watching the windows the calling thread creates and activates.
    virtual void InstallHook() = 0;
    // Drops the caption buttons of every skinned window so a new skin rebuilds them.
    virtual void FreeCaptionButtons() = 0;
    // Skins form at once when it qualifies.
    virtual void AdmitForm(TCustomForm* form) = 0;
};

class TSkinManage : public ISkinManager {
public:
    ~TSkinManage() override;

    void Register(TSkinData* component) override;
    void Unregister(TSkinData* component) override;
    void SetPendingComponent(TSkinData* component) override { pendingComponent_ = component; }
    void IssueCommand(TSkinCommand command, int delay) override;
    int ActivationState() const override { return activationState_; }
    void SetActivationState(int value) override { activationState_ = value; }
    void SetEnabled(bool value) override { enabled_ = value; }
    void InstallHook() override { hookInstalled_ = true; }
    void FreeCaptionButtons() override {}
    void AdmitForm(TCustomForm*) override {}

    const std::vector<TSkinData*>& Components() const { return components_; }
    TSkinData* DefaultComponent() const { return defaultComponent_; }
    TSkinData* PendingComponent() const { return pendingComponent_; }
    // The command waiting for the timer, 0 when none.
    int PendingCommand() const { return pendingCommand_; }
    bool TimerEnabled() const { return timerEnabled_; }
    int TimerInterval() const { return timerInterval_; }
    bool Enabled() const { return enabled_; }
    bool HookInstalled() const { return hookInstalled_; }

private:
    std::vector<TSkinData*> components_;
    TSkinData* defaultComponent_ = nullptr;
    TSkinData* pendingComponent_ = nullptr;
    int pendingCommand_ = 0;
    int timerInterval_ = SkinCommandDelay;
    bool timerEnabled_ = false;
    bool enabled_ = false;
    bool hookInstalled_ = false;
    int activationState_ = 0;
};

using TSkinManagerFactory = std::function<std::unique_ptr<ISkinManager>()>;

ISkinManager* SkinManager();
ISkinManager& CreateSkinManager();
// An empty factory makes a TSkinManage again. Answers the factory it replaced.
TSkinManagerFactory SetSkinManagerFactory(TSkinManagerFactory factory);
void FreeSkinManager();

}  // namespace vx
