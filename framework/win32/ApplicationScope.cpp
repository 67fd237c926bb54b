#include "framework/win32/ApplicationScope.h"

#include "framework/win32/Forms.h"

namespace vx {

TApplicationScope::TApplicationScope()
    : application_(std::make_unique<TApplication>(nullptr)),
      screen_(std::make_unique<TScreen>(nullptr)),
      outerApplication_(Application),
      outerScreen_(Screen) {
    Application = application_.get();
    Screen = screen_.get();
}

TApplicationScope::~TApplicationScope() {
    // A form's destructor may still ask the application or the screen, so
    // both stay reachable until the last form is gone.
    application_.reset();
    screen_.reset();
    Application = outerApplication_;
    Screen = outerScreen_;
}

}  // namespace vx
