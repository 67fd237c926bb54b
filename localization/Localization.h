// Start-up of the localization subsystem.
#pragma once

namespace vx {

// Makes TQLanguageSource and TQFormLocalizer creatable from form descriptions.
void RegisterLocalizationClasses();

}  // namespace vx
