// The choice of a power-up before a round of manual daubing.
local islands = import 'kit/islands.libsonnet';
local k = import 'kit/kit.libsonnet';
local s = k.scene;

local MIDDLE = islands.w / 2;
local CELL = 108, SHELF = { w: 5 * CELL + 8, y: 196 };

islands.library {
  pictures: islands.inventoryPictures(CELL),
  scenes: [islands.popup('tavorin-manualdaub-popup', '${daub_choice_title}', 'close_btn', [
    s.paragraph(null, MIDDLE, 98, 560, 46, '${daub_choice_hint}', 17),
    islands.tray(MIDDLE, SHELF.y, SHELF.w + 28, CELL + 28),
    [s.image(null, MIDDLE + (i - 2) * (CELL + 2), SHELF.y - 1, islands.place(CELL)) for i in std.range(0, 4)],
    islands.inventory(MIDDLE, SHELF.y, SHELF.w, CELL, CELL) { isSelectable: true },
    s.heading('lbl_selected_powerup_title', MIDDLE, 296, 460, 46, '', 32),
    s.paragraph('lbl_selected_powerup_description', MIDDLE, 336, 560, 34, '', 18),
    s.button('play_btn', MIDDLE, 398, 230, 64, '${daub_choice_play}'),
    islands.writing(null, MIDDLE, 448, 480, 20, '${daub_choice_store}', 14),
  ])],
}
