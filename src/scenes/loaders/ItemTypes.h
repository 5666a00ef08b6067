#pragma once

#include "scenes/loaders/ItemKeys.h"

namespace pellamor {

class ListRow;

/// The builders of scene items, by type name, and of list rows, by the list's key for them.
/// It starts with this layer's own; every layer above offers a `registerItemTypes(ItemTypes&)` that the app calls.
///
///     types.plain<HelpScreen>("helpscreen");
///     types.add("tag", [](const SceneItem& item) {
///         return makeContainer<Tag>(item, item.library().getTextures(item.text("prefix")));
///     });
class ItemTypes {
public:
    using Builder = std::function<Ref<DisplayObject>(const SceneItem&)>;
    using RowMaker = std::function<Ref<ListRow>(LibraryLoader&)>;

    struct Row {
        std::string key;
        RowMaker make;
    };

    ItemTypes();
    static ItemTypes& instance();

    /// Type names are in lower case. A later builder replaces an earlier one.
    void add(std::string_view type, Builder builder);

    /// The container keys, then `init()`.
    template <class T>
    void plain(std::string_view type) {
        wire<T>(type, [](T&, LibraryLoader&) {});
    }

    /// The container keys, `setLibrary(LibraryLoader&)`, then `init()`.
    template <class T>
    void withLibrary(std::string_view type) {
        wire<T>(type, [](T& object, LibraryLoader& library) { object.setLibrary(library); });
    }

    /// The container keys, `setLibraryLoader(LibraryLoader&)`, then `init()`.
    template <class T>
    void withLoader(std::string_view type) {
        wire<T>(type, [](T& object, LibraryLoader& library) { object.setLibraryLoader(library); });
    }

    /// The rows of the lists that have this key. A class with a `setLibrary(LibraryLoader&)` is given the library.
    template <class T>
    void row(std::string key) {
        addRow(std::move(key), []([[maybe_unused]] LibraryLoader& library) {
            auto renderer = make<T>();
            if constexpr (requires { renderer->setLibrary(library); }) {
                renderer->setLibrary(library);
            }
            return renderer;
        });
    }

    /// Null for a type that has no builder.
    const Builder* find(std::string_view type) const;
    /// Every type that has a builder, in order.
    std::vector<std::string> names() const;
    /// The row that a list item asks for; null when it asks for none.
    const Row* findRow(const SceneItem& list) const;

private:
    template <class T>
    void wire(std::string_view type, void (*prepare)(T&, LibraryLoader&)) {
        add(type, [prepare](const SceneItem& item) {
            auto object = makeContainer<T>(item);
            prepare(*object, item.library());
            object->init();
            return object;
        });
    }

    void addRow(std::string key, RowMaker make);

    std::map<std::string, Builder, std::less<>> _builders;
    std::vector<Row> _rows;
};

}  // namespace pellamor
