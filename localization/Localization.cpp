/*
 * Registers the two localization component classes so that forms being read can create them by
 * name.
 */
#include "localization/Localization.h"

#include "localization/QFormLocal.h"
#include "localization/QLocalSource.h"

namespace vx {

void RegisterLocalizationClasses() {
    RegisterClassInfo(TQLanguageSource::StaticClassInfo());
    RegisterClassInfo(TQFormLocalizer::StaticClassInfo());
}

}  // namespace vx
