// TPersistent: objects that can be assigned to one another and streamed with
// a form. TFiler lets a class stream binary properties of its own
// ("FormShape", "DataStream", "SkinStream") next to its published ones.
#pragma once

#include "Object.h"

namespace vx {

class TStream;

class TFiler {
public:
    using TStreamProc = std::function<void(TStream&)>;
    virtual ~TFiler() = default;
    // name: the property's name in the form description; read gets a stream
    // holding exactly the stored bytes; write appends the bytes to store;
    // hasData: whether there is anything to store.
    virtual void DefineBinaryProperty(const String& name, TStreamProc read, TStreamProc write,
                                      bool hasData) = 0;
};

class TPersistent : public TObject {
    VX_CLASS(TPersistent, TObject)

    // Copies source into this object. The default asks source to AssignTo
    // this, which raises EConvertError "Cannot assign a X to a Y".
    virtual void Assign(const TPersistent* source);
    virtual void DefineProperties(TFiler& filer);

protected:
    virtual void AssignTo(TPersistent* dest) const;
};

}  // namespace vx
