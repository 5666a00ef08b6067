// Treasure Isle with the free-spin player that brings its own reels, lines, popups and bar. No game of the app opens
// that player, so a script shows it as a scene and plays it with `classic-spins`.
local k = import 'kit/kit.libsonnet';
local layout = import 'kit/slot/layout.libsonnet';
local popups = import 'kit/slot/popups.libsonnet';
local reels = import 'kit/slot/reels.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local isle = import 'treasure_isle/library.jsonnet';
local theme = import 'treasure_isle/theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local colors = slot.colors(theme.colors);
local X = layout.centreX, BAR_Y = 14, LOGO_Y = 560, SKIP = { w: 150, h: 64 };
local POPUP = { w: 600, h: 460 };

// Leaves out, at any depth, the items that `unwanted` names.
local without(node, unwanted) =
  if std.type(node) == 'array' then [without(item, unwanted) for item in node if !(std.type(item) == 'object' && unwanted(item))]
  else if std.type(node) == 'object' && 'children' in node then node + { children: without(node.children, unwanted) }
  else node;
local named(ids) = function(item) std.member(ids, std.get(item, 'id', ''));

// The player's popups come and go by themselves, and it fills no more than their totals: no buttons, no share.
local popup(item) =
  local unwanted(item) = named(['button', 'share_button', 'fs_counter'])(item) || std.get(item, 'text', '') == '${slot_share}';
  without(item, unwanted) + { x: X, y: layout.reel.centreY, pivotX: POPUP.w / 2, pivotY: POPUP.h / 2 };
// It lights no columns for a near win, expands no symbol and multiplies nothing.
local reelItems = without(reels.items({ math: isle.math, colors: colors, symbols: { [name]: {} for name in isle.math.symbols } }),
                          named(['drama_backgrounds', 'drama_animations', 'expandables', 'symbol_multipliers']));

local well(id, x, caption, w) = [
  s.text(null, x, BAR_Y - 20, 180, 22, caption, 16),
  s.image(null, x, BAR_Y + 11, ui.well(w, 38, 14, colors.rim)),
  s.amount(id, x, BAR_Y + 11, w - 10, 38, size=28),
];

local title = ui.title('Treasure Isle', 70, colors.title, colors.outline);
local gleam = k.motion.shine(title, 7).frames;

local classic = s.item('slot_freespin_classic', 'classic', [
  layout.backdrop(theme.day, 'bg'),
  s.group('bg_fs', [layout.backdrop(theme.dusk)]) + s.hidden,
  s.image('freespin_fg', X, layout.reel.centreY, d.ellipse(1100, 600, '#ffb34733')) + s.hidden,
  s.particles('fs_particle', X, 260, k.particles.sparkles(1400, 640, count=40)),
  reelItems,
  s.clip('logo', X, LOGO_Y, d.frames(gleam + [gleam[0]]), loop=false),
  s.group('fs_btn_bar', [
    s.image(null, X, BAR_Y, ui.panel(640, 84, colors.popup, radius=30, rim=colors.rim)),
    well('fs_counter', X - 200, '${slot_free_spins}', 110),
    well('fs_total', X - 20, '${slot_win}', 170),
    s.clip('skip_btn', X + 200, BAR_Y, k.motion.pulse(ui.button(SKIP.w, SKIP.h, c.orange), 10), loop=false),
    s.text(null, X + 200, BAR_Y, SKIP.w, SKIP.h - 10, '${slot_skip}', 30) + s.untouchable,
  ]) + s.hidden,
  popup(popups.freespinIntro(colors, 'pirate-flag', '${slot_freespins_plain}')),
  popup(popups.freespinEnd(colors, 'pirate-flag')),
]);

isle { scenes+: [classic] }
