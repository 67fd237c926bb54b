// Event types shared by the runtime and the components.
#pragma once

#include <functional>

namespace vx {

class TObject;

// A plain notification: Sender is the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

}  // namespace vx
