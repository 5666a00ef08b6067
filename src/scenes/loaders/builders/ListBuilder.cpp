/*
 * Builds a scrolling list from its item. buildList() sets the size, selection and padding, then
 * adds a layout, a scroll bar and a row factory if the item has the parts for them. Rows are not
 * made while the list is built: the factory makes one per call, from the same row item each time.
 */
#include "platform/controls/List.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/Image.h"
#include "platform/display/SlicedImage.h"
#include "scenes/loaders/builders/Builders.h"

namespace pellamor {

namespace {

constexpr Size DEFAULT_LIST_SIZE{200, 300};
constexpr float DEFAULT_GAP = 1;

Padding readPadding(const SceneItem& item) {
    return {item.number("paddingTop"), item.number("paddingRight"), item.number("paddingBottom"),
            item.number("paddingLeft")};
}

VerticalLayout readVerticalLayout(const SceneItem& item) {
    return {.gap = item.number("gap", DEFAULT_GAP),
            .padding = readPadding(item),
            .horizontalAlign = readHAlign(item, "horizontalAlign", HAlign::Left),
            .verticalAlign = readVAlign(item, "verticalAlign", VAlign::Top)};
}

// One "padding" serves all four sides here, while readVerticalLayout() has a key for each side.
TiledLayout readTiledLayout(const SceneItem& item) {
    return {.horizontalGap = item.number("horizontalGap", DEFAULT_GAP),
            .verticalGap = item.number("verticalGap", DEFAULT_GAP),
            .padding = Padding::all(item.number("padding")),
            .horizontalAlign = readHAlign(item, "horizontalAlign", HAlign::Left),
            .verticalAlign = readVAlign(item, "verticalAlign", VAlign::Top),
            .useSquareTiles = item.flag("useSquareTiles")};
}

Ref<DisplayObject> makeThumbSkin(const SceneItem& bar, std::string_view key) {
    const Texture texture = bar.texture(key);
    // A bar may leave out a texture. The thumb is then given a null skin for that state.
    if (!texture) {
        return nullptr;
    }
    // The grid belongs to the bar, so it cuts the up and the down texture alike.
    if (const auto grid = bar.rect("scale9")) {
        return make<SlicedImage>(SlicedTexture::nine(texture, *grid));
    }
    return make<Image>(texture);
}

Ref<ScrollBar> makeScrollBar(const SceneItem& bar) {
    auto thumb = make<SkinnedButton>();
    thumb->setSkin(ButtonState::Up, makeThumbSkin(bar, "upTexture"));
    thumb->setSkin(ButtonState::Down, makeThumbSkin(bar, "downTexture"));
    // Supplies each limit that the bar leaves out: with "maxHeight" alone at 80, the other three
    // keep their usual values.
    const ThumbLimits usual;
    return make<ScrollBar>(
        thumb, ThumbLimits{{bar.number("minWidth", usual.min.width), bar.number("minHeight", usual.min.height)},
                           {bar.number("maxWidth", usual.max.width), bar.number("maxHeight", usual.max.height)}});
}

List::RowFactory rowFactory(const SceneItem& rowItem, const ItemTypes::RowMaker& makeRow) {
    // The item and the maker are captured by value, because the list keeps the factory after
    // buildList() has returned.
    return [rowItem, makeRow] {
        Ref<ListRow> row = makeRow(rowItem.library());
        rowItem.apply("width", *row, &ListRow::setWidth);
        rowItem.apply("height", *row, &ListRow::setHeight);
        applyContainerKeys(rowItem, *row);
        return row;
    };
}

Ref<DisplayObject> buildList(const SceneItem& item) {
    auto list = make<List>();
    list->setName(item.id());
    list->setPosition(item.position());
    list->setSize({item.number("width", DEFAULT_LIST_SIZE.width), item.number("height", DEFAULT_LIST_SIZE.height)});
    list->setAllowMultipleSelection(item.flag("allowMultipleSelection"));
    list->setSelectable(item.flag("isSelectable"));
    // This is the list's own padding. A layout has another, read from its sub-item.
    list->setPadding(readPadding(item));
    // The tiled layout wins when the item has both. With neither, the list keeps the layout it was
    // made with.
    if (const SceneItem tiled = item.sub("tiledLayout")) {
        list->setLayout(readTiledLayout(tiled));
    } else if (const SceneItem vertical = item.sub("verticalLayout")) {
        list->setLayout(readVerticalLayout(vertical));
    }
    if (const SceneItem bar = item.sub("scrollbar")) {
        list->setScrollBar(makeScrollBar(bar));
    }
    // Null when no registered row fits the item. The list then gets no factory.
    if (const ItemTypes::Row* row = ItemTypes::instance().findRow(item)) {
        list->setRowFactory(rowFactory(item.sub(row->key), row->make));
    }
    return list;
}

}  // namespace

void registerListBuilder(ItemTypes& types) {
    types.add("tamsellist", buildList);
}

}  // namespace pellamor
