// Exception base of the whole program, with the framework's standard descendants.
//
//   Exception        carries the message the user sees in the default handler's box
//   EConvertError    a text that is no number, an assignment between unrelated classes
//   EStreamError     stream layer: EReadError, EWriteError, EFOpenError, EFCreateError
//   EComponentError  component names and ownership
//   EListError       index out of range in a list
#pragma once

#include <stdexcept>
#include <string>

namespace vx {

using String = std::string;  // 8-bit text in code page 1252

class Exception : public std::runtime_error {
public:
    explicit Exception(const String& message) : std::runtime_error(message) {}
    String Message() const { return what(); }
};

#define VX_EXCEPTION(Name, Base)                                   \
    class Name : public Base {                                     \
    public:                                                        \
        explicit Name(const String& message) : Base(message) {}    \
    }

VX_EXCEPTION(EConvertError, Exception);
VX_EXCEPTION(EListError, Exception);
VX_EXCEPTION(EComponentError, Exception);
VX_EXCEPTION(EStreamError, Exception);
VX_EXCEPTION(EReadError, EStreamError);
VX_EXCEPTION(EWriteError, EStreamError);
VX_EXCEPTION(EFOpenError, EStreamError);
VX_EXCEPTION(EFCreateError, EStreamError);

}  // namespace vx
