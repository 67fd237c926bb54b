// The framework's objects of one run of the program.
//
//   TApplicationScope  owns the application object and the screen for its
//                      lifetime; Application and Screen point at them meanwhile
//
// The program's start makes one (RunProgram), and so does the main of the
// Windows tests. A scope made inside another stands in for it until it ends;
// then the outer one's objects are Application and Screen again.
#pragma once

#include <memory>

namespace vx {

class TApplication;
class TScreen;

class TApplicationScope {
public:
    TApplicationScope();
    // Frees the application's forms while the screen still knows them, then
    // the application and the screen.
    ~TApplicationScope();
    TApplicationScope(const TApplicationScope&) = delete;
    TApplicationScope& operator=(const TApplicationScope&) = delete;

private:
    std::unique_ptr<TApplication> application_;
    std::unique_ptr<TScreen> screen_;
    TApplication* outerApplication_;
    TScreen* outerScreen_;
};

}  // namespace vx
