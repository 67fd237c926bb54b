#include "app/Splash.h"

#include "app/FormParts.h"
#include "components/cFormShaper.h"
#include "framework/portable/TypeInfo.h"

namespace vx {

const TClassInfo& TMeridon::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TMeridon>("TMeridon", TForm::StaticClassInfo())
                                       .Method("FormCreate", &TMeridon::FormCreate)
                                       .Method("FormDeactivate", &TMeridon::FormDeactivate)
                                       .Method("Luk1Click", &TMeridon::Luk1Click)
                                       .Creatable()
                                       .Build();
    return info;
}

// The stored shape is off in the description, so that the window takes it
// only once it exists.
void TMeridon::FormCreate(TObject*) {
    RequirePart<TFormShaper>(*this, "FormShaper1")->SetActive(true);
}

// Once the main window takes the activation the splash window is done; the
// program keeps no reference to it.
void TMeridon::FormDeactivate(TObject*) { Release(); }

void TMeridon::Luk1Click(TObject*) { Close(); }

void ShowSplash() {
    auto* splash = CreateForm<TMeridon>(Application);
    splash->Show();
    UpdateWindow(splash->Handle());
}

}  // namespace vx
