/*
 * Turns an item's percentages of the stage into the position and size of a display object. Shares
 * computes them from the stage size at the moment it is made, so each layout run makes a new one.
 * applyPercentLayout acts at once, while deferPercentLayout hooks layOutOnStage to events; that
 * one also picks between sizing and scaling by type and honours the alignment words.
 */
#include "scenes/loaders/PercentLayout.h"

#include "platform/display/Stage.h"

namespace pellamor {

namespace {

/// The types that are given a size; all others are scaled.
constexpr std::array<std::string_view, 5> SIZED_TYPES{"image", "quad", "animclip", "particle", "masked-object"};

/// Ahead of the web lobby, which keeps the event from later listeners.
constexpr int RESIZE_PRIORITY = 1;

/// The item's percentages, in stage units.
struct Shares {
    explicit Shares(const SceneItem& item) {
        const Size stage = Stage::instance().stageSize();
        // An absent key stays empty, which differs from 0 percent: 50 on a stage 800 wide gives
        // 400, and 0 gives a real 0 that any() counts.
        const auto share = [&item](std::string_view key, float whole) -> std::optional<float> {
            const auto percent = item.optional<float>(key);
            return percent ? std::optional(whole * *percent / 100) : std::nullopt;
        };
        x = share("xPercent", stage.width);
        y = share("yPercent", stage.height);
        width = share("widthPercent", stage.width);
        height = share("heightPercent", stage.height);
    }

    bool any() const { return x || y || width || height; }

    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> width;
    std::optional<float> height;
};

void resize(const Shares& shares, DisplayObject& object) {
    if (shares.width) {
        object.setWidth(*shares.width);
    }
    if (shares.height) {
        object.setHeight(*shares.height);
    }
}

void rescale(const Shares& shares, DisplayObject& object) {
    if (shares.width && object.width() > 0) {
        object.setScaleX(*shares.width / object.width());
    }
    if (shares.height && object.height() > 0) {
        object.setScaleY(*shares.height / object.height());
    }
}

void keepRatio(const SceneItem& item, DisplayObject& object) {
    if (item.has("keepRatio")) {
        // A horizontal scale other than 1 wins; otherwise the vertical one is used for both.
        // Scales of 1 and 0.5 become 0.5 and 0.5.
        object.setScale(object.scaleX() != 1 ? object.scaleX() : object.scaleY());
    }
}

/// How much of a length lies before the point that an alignment word names.
float lengthBefore(const std::string& alignment, std::string_view farEdge, float length) {
    if (alignment == "center") {
        return length / 2;
    }
    return alignment == farEdge ? length : 0;
}

void layOutOnStage(const SceneItem& item, DisplayObject& child) {
    const Shares shares(item);
    if (std::ranges::count(SIZED_TYPES, item.type()) > 0) {
        resize(shares, child);
    } else {
        rescale(shares, child);
    }
    keepRatio(item, child);
    // Placed last, because the alignment needs the final width: a share of 400 for a child 100
    // wide gives x 350 for "center", 300 for "right" and 400 for any other word.
    if (shares.x) {
        child.setX(*shares.x - lengthBefore(item.text("hAlign"), "right", child.width()));
    }
    if (shares.y) {
        child.setY(*shares.y - lengthBefore(item.text("vAlign"), "bottom", child.height()));
    }
}

}  // namespace

void applyPercentLayout(const SceneItem& item, DisplayObject& object) {
    const Shares shares(item);
    // A coordinate without a percentage keeps its present value.
    object.setPosition({shares.x.value_or(object.x()), shares.y.value_or(object.y())});
    resize(shares, object);
    keepRatio(item, object);
}

void deferPercentLayout(const SceneItem& item, DisplayObject& child) {
    if (Shares(item).any()) {
        // The item is copied because the caller's may be gone by the time of the event; the child
        // is held by reference and has to be alive whenever this runs.
        const auto layOut = [item, &child] { layOutOnStage(item, child); };
        child.once(Event::ADDED_TO_STAGE, &child, layOut);
        if (item.flag("followsStage")) {
            Stage::instance().on(Event::RESIZE, &child, layOut, RESIZE_PRIORITY);
        }
    }
}

}  // namespace pellamor
