/*
 * One function-local static holds the hooks SetBusyCursorHooks last installed; each TBusyCursor
 * calls Show when built and Restore when destroyed, skipping an empty hook.
 */
#include "components/BusyCursor.h"

namespace vx {

namespace {
struct THooks {
    TShowBusyCursor Show;
    TRestoreCursor Restore;
};

THooks& Hooks() {
    static THooks hooks;
    return hooks;
}
}  // namespace

void SetBusyCursorHooks(TShowBusyCursor show, TRestoreCursor restore) {
    Hooks() = THooks{std::move(show), std::move(restore)};
}

TBusyCursor::TBusyCursor() {
    if (Hooks().Show) previous_ = Hooks().Show();
}

TBusyCursor::~TBusyCursor() {
    if (Hooks().Restore) Hooks().Restore(previous_);
}

}  // namespace vx
