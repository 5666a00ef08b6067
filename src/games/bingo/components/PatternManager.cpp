/*
 * Draws a legend of winning patterns, each entry a small grid of cells with a label and, if
 * configured, a picture over it. createPatterns() builds the entries from the scene's data and has
 * to run before the other calls have anything to work on. setBet() writes the labels, while the
 * setters for hits and missing cells just store state in the entries. That state reaches the
 * screen through redraw(), which picks a texture for each cell.
 */
#include "games/bingo/components/PatternManager.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/utils/Ranges.h"
#include "games/bingo/math/BingoPattern.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "scenes/loaders/ItemKeys.h"

namespace pellamor::bingo {
namespace {

/// Knows the accented letters of our three languages, which UTF-8 spells as 0xC3 and one more byte.
std::string toUpperCase(std::string text) {
    // The same distance of 32 serves both alphabets: "é" is C3 A9 and becomes C3 89, which is "É".
    constexpr int CASE_DISTANCE = 'a' - 'A';
    unsigned char previous = 0;
    for (char& next : text) {
        const auto byte = static_cast<unsigned char>(next);
        // After 0xC3 the range ends at 0xBE because the capital of "ÿ", the next letter, is not 32
        // below it. "ß" lies under the range and stays small.
        const bool isSmall = previous == 0xC3 ? byte >= 0xA0 && byte <= 0xBE : byte >= 'a' && byte <= 'z';
        next = static_cast<char>(isSmall ? byte - CASE_DISTANCE : byte);
        // Keeps the byte as it was read, so that the test for 0xC3 looks at the original text.
        previous = byte;
    }
    return text;
}

}  // namespace

bool PatternManager::Entry::holds(const BingoPattern& pattern) const {
    return pellamor::contains(bitmasks, pattern.bitmask());
}

void PatternManager::createPatterns(const SceneItem& group) {
    const SceneItem assets = group.sub("assets");
    _looks = {assets.texture("blank"), assets.texture("normal"), assets.texture("almost"), assets.texture("hit")};
    // A missing texture is reported at loading, before any entry is built.
    if (!_looks.blank || !_looks.normal || !_looks.almost || !_looks.hit) {
        throw JsonError("'assets' has to name the textures 'blank', 'normal', 'almost' and 'hit'");
    }

    const std::vector<SceneItem> configs = group.list("patterns");
    for (const SceneItem& config : configs) {
        addEntry(group, config);
    }
    // After the entries, so that no entry covers a neighbour's label.
    for (std::size_t index = 0; index < configs.size(); ++index) {
        _entries[index].label = &addLabel(group.sub("label"), configs[index].position());
    }
    redraw();
}

void PatternManager::addEntry(const SceneItem& group, const SceneItem& config) {
    Entry& entry = _entries.emplace_back();
    for (const std::string& digits : config.texts("bitmasks")) {
        // Read as binary: "0110" gives 6. Text that does not begin with a binary digit makes stoi
        // throw.
        entry.bitmasks.push_back(std::stoi(digits, nullptr, 2));
    }
    if (entry.bitmasks.empty()) {
        throw JsonError("An entry of 'patterns' has no 'bitmasks'");
    }

    auto& holder = add<Sprite>();
    holder.setPosition(config.position());
    // At least one column, since the cells' rows and columns are found by dividing by it.
    const int columns = std::max(group.integer("columns", CARD_COLUMNS), 1);
    const Point origin{group.number("absolute_h_offset"), group.number("absolute_v_offset")};
    // From one cell's corner to the next: a gap of 2 and a texture 10 wide make a step of 12.
    const Point step{group.number("relative_h_offset") + _looks.normal.width(),
                     group.number("relative_v_offset") + _looks.normal.height()};
    for (int index = 0; index < CARD_CELLS; ++index) {
        // With 5 columns, cell 7 falls in row 1 and column 2, both counted from zero.
        const int row = index / columns;
        Image& cell = *entry.cells.emplace_back(&holder.add<Image>(_looks.blank));
        cell.setName("bit" + std::to_string(index));
        cell.setPosition(origin +
                         Point{step.x * static_cast<float>(index % columns), step.y * static_cast<float>(row)});
    }

    if (const SceneItem pictures = config.sub("use_images")) {
        entry.pictures.normal = pictures.texture("normal");
        entry.pictures.hit = pictures.texture("hit");
        // Added after the cells, so it lies over them. Entries without this block keep a null
        // picture, which redraw() and cellLook() test for.
        entry.picture = &holder.add<Image>(entry.pictures.normal);
        entry.picture->setName("image");
    }
}

TextField& PatternManager::addLabel(const SceneItem& label, Point entryPosition) {
    auto& field = add<TextField>(label.number("width"), label.number("height"));
    applyTextKeys(label, field);
    // The label is a child of the manager and not of the entry's holder, so the entry's position
    // has to be added.
    field.setPosition(entryPosition + label.position());
    return field;
}

void PatternManager::setBet(int bet, const std::vector<BingoPattern>& patterns) {
    std::size_t first = 0;
    for (const Entry& entry : _entries) {
        // When the patterns run out, the remaining labels keep their text.
        if (first >= patterns.size()) {
            break;
        }
        const BingoPattern& pattern = patterns[first];
        // Widened before multiplying: a pay of 50000 at a bet of 100000 is 5000000000, too large
        // for 32 bits.
        const std::int64_t prize = std::int64_t{pattern.pay()} * bet;
        // Without a prize, be it for the pay or the bet, the label shows the pattern's name
        // instead.
        entry.label->setText(prize != 0 ? std::to_string(prize)
                                        : toUpperCase(LocalizationProvider::getLocalizedString(pattern.name())));
        // The patterns have to come in the order of the entries' bitmasks, and the first of each
        // group sets the label. Entries with 1, 2 and 1 bitmasks read patterns 0, 1 and 3.
        first += entry.bitmasks.size();
    }
}

std::vector<TextField*> PatternManager::patternsLabel() const {
    std::vector<TextField*> labels;
    std::ranges::transform(_entries, std::back_inserter(labels), &Entry::label);
    return labels;
}

void PatternManager::clearPatternsAlmost() {
    for (Entry& entry : _entries) {
        entry.missing = 0;
    }
}

void PatternManager::setPatternAlmost(const BingoPattern& patternAlmost, int index) {
    const auto found = std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.holds(patternAlmost); });
    if (found != _entries.end()) {
        // Adds to the cells already missing, so several calls can mark several cells;
        // clearPatternsAlmost() starts afresh. A pattern that no entry holds is ignored.
        found->missing |= cellBit(index);
    }
}

void PatternManager::setPatternsHits(const std::vector<const BingoPattern*>& patternsHit) {
    for (Entry& entry : _entries) {
        // Set anew for each entry, so one that is absent from the list loses its hit, and an empty
        // list clears them all. Any of an entry's bitmasks will do.
        entry.isHit = std::ranges::any_of(patternsHit, [&](const BingoPattern* hit) { return entry.holds(*hit); });
    }
}

void PatternManager::redraw() {
    for (const Entry& entry : _entries) {
        for (int cell = 0; cell < CARD_CELLS; ++cell) {
            entry.cells[cell]->setTexture(cellLook(entry, cell));
        }
        if (entry.picture) {
            entry.picture->setTexture(entry.isHit ? entry.pictures.hit : entry.pictures.normal);
        }
    }
}

const Texture& PatternManager::cellLook(const Entry& entry, int cell) const {
    // Comes first, so a missing cell shows even over a hit or in an entry with a picture.
    if (hasCell(entry.missing, cell)) {
        return _looks.almost;
    }
    // A picture stands in for the cells, which go blank. An entry with several bitmasks draws the
    // first one, whichever of them was hit.
    if (entry.picture || !hasCell(entry.bitmasks.front(), cell)) {
        return _looks.blank;
    }
    return entry.isHit ? _looks.hit : _looks.normal;
}

void PatternManager::clear() {
    setPatternsHits({});
    clearPatternsAlmost();
    // The two calls above change stored state alone; this puts it on the screen.
    redraw();
}

}  // namespace pellamor::bingo
