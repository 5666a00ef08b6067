/*
 * Works out from a finished grid which columns should build suspense for a symbol, and where the
 * hope ends. It goes through the columns from left to right, first counting symbols until
 * `startsWhenLeft` are still needed, then recording each later column whose strip has the symbol.
 */
#include "games/slot/math/Drama.h"

#include <algorithm>

namespace pellamor::slot {

std::optional<DramaRecord> planDrama(const Grid& grid, const std::string& symbol, int need, int startsWhenLeft,
                                     const std::vector<bool>& onStrip) {
    const auto columns = static_cast<int>(onStrip.size());
    DramaRecord record{.symbol = symbol};
    bool started = false;
    int left = need;

    for (int column = 0; column < columns; ++column) {
        const auto chancesAfter = std::count(onStrip.begin() + column + 1, onStrip.end(), true);
        const auto countHere = [&] {
            ++record.count;
            record.columns.push_back(column);
        };
        if (!started) {
            for (int cell = column; cell < std::ssize(grid) && !started; cell += columns) {
                // Row by row, a column's cells lie `columns` apart. A symbol counts only if enough
                // later columns can still supply the rest.
                if (grid[cell] == symbol && chancesAfter >= need - (record.count + 1)) {
                    countHere();
                    started = need - record.count == startsWhenLeft && columns - column >= startsWhenLeft;
                    left = started ? need - record.count : left;
                }
            }
        } else if (onStrip[column]) {
            --left;
            record.dramaIndexes.push_back(column);
            const int before = record.count;
            for (int cell = column; cell < std::ssize(grid); cell += columns) {
                if (grid[cell] == symbol) {
                    countHere();
                }
            }
            // Marks the first empty column after which the need cannot be met. With 3 needed,
            // symbols in columns 0 and 1 of five and a start at 1 left, that is column 4.
            if (record.count == before && record.cancelIndex < 0 && chancesAfter < need - record.count) {
                record.cancelIndex = column;
            }
        }
    }
    // `left` falls by one for each suspense column, hit or not, so a plan needs at least
    // `startsWhenLeft` of them.
    return left <= 0 ? std::optional(std::move(record)) : std::nullopt;
}

}  // namespace pellamor::slot
