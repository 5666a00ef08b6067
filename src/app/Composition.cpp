#include "app/Composition.h"

#include "frame/FrameItemTypes.h"
#include "platform/Runtime.h"
#include "scenes/display/InitialLoader.h"
#include "scenes/display/TTFStyles.h"
#include "scenes/loaders/ItemTypes.h"
#include "services/ItemTypes.h"

namespace pellamor {

void registerLayers() {
    TTFStyles::registerEmbeddedStyles();
    ItemTypes& types = ItemTypes::instance();
    services::registerItemTypes(types);
    frame::registerItemTypes(types);
}

Ref<Sprite> makeRootScene() {
    return make<InitialLoader>(service<BulkLibraryLoader>(), nullptr);
}

}  // namespace pellamor
