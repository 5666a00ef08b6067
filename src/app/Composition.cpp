#include "app/Composition.h"

#include "platform/Runtime.h"
#include "scenes/display/InitialLoader.h"
#include "scenes/display/TTFStyles.h"
#include "scenes/loaders/ItemTypes.h"

namespace pellamor {

void registerLayers() {
    TTFStyles::registerEmbeddedStyles();
    [[maybe_unused]] ItemTypes& types = ItemTypes::instance();
}

Ref<Sprite> makeRootScene() {
    return make<InitialLoader>(service<BulkLibraryLoader>(), nullptr);
}

}  // namespace pellamor
