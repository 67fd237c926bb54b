// Guards that put something back when a scope ends, in place of a
// try/catch that restores and rethrows.
//
//   ScopeExit(f)   runs f however the scope is left
//   ScopeFail(f)   runs f only when the scope is left by an exception
//
//     ++updateCount_;
//     const auto done = ScopeExit([&] { EndUpdate(); });
//
// While an exception is on its way out, an exception from f is dropped: the
// first error is the one the user is told of. On a normal exit an exception
// from f goes to the caller as any other would.
#pragma once

#include <exception>
#include <utility>

namespace vx {

enum class TScopeGuardWhen { Always, OnFailure };

template <class F, TScopeGuardWhen When>
class [[nodiscard]] TScopeGuard {
public:
    explicit TScopeGuard(F action) : action_(std::move(action)), exceptions_(std::uncaught_exceptions()) {}
    ~TScopeGuard() noexcept(false) {
        if (std::uncaught_exceptions() > exceptions_) {
            try {
                action_();
            } catch (...) {
            }
        } else if constexpr (When == TScopeGuardWhen::Always) {
            action_();
        }
    }
    TScopeGuard(const TScopeGuard&) = delete;
    TScopeGuard& operator=(const TScopeGuard&) = delete;

private:
    F action_;
    int exceptions_;  // in flight when the guard was made: only more than these means failure
};

template <class F>
TScopeGuard<F, TScopeGuardWhen::Always> ScopeExit(F action) {
    return TScopeGuard<F, TScopeGuardWhen::Always>(std::move(action));
}

template <class F>
TScopeGuard<F, TScopeGuardWhen::OnFailure> ScopeFail(F action) {
    return TScopeGuard<F, TScopeGuardWhen::OnFailure>(std::move(action));
}

}  // namespace vx
