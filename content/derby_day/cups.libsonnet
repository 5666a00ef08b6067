// The winners' circle: a few picks among the trophies, each with a prize.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

local X = slot.centreX, CUP = 124;
local PICKS = (import 'math.json').base_game.bonuses.cups.game.additional.maximum_picks;
local PLACES = bonus.grid(8, 4, X, 390, 172, 180);
local LAMPS = bonus.grid(PICKS, PICKS, X + 140, 132, 62, 0);

// The prize is written on the plaque that the trophy stood before.
local plaque = ui.panel(156, 160, theme.colors.popup, [ui.rays(220)], 22);
local lifted = k.motion.vanish(ui.icon('trophy', CUP));
// What the plaque shows under its prize once the trophy is lifted.
local purse = d.stack(150, 150, [ui.halo(130, c.yellow) + d.alpha(0.55), k.props.coins(74) + d.at(0, 40)]);

{
  scenes: [
    s.item('slot_bonus_pick', 'cup_bonus', [
      slot.backdrop(theme.fair),
      bonus.banner('${cup_bonus_pick}', X, color=c.red),
      s.group('scoreboard', [
        s.meter('collected', X - 120, 132, 240, 76, '${slot_win}'),
        s.image(null, X + 140, 132, ui.well(62 * PICKS + 24, 76)),
        [s.image(null, lamp[0], lamp[1], ui.icon('1st-place-medal', 58) + d.grey + d.alpha(0.3)) for lamp in LAMPS],
        s.group('pick_display_counter', [s.image(null, lamp[0], lamp[1], ui.icon('1st-place-medal', 58)) for lamp in LAMPS]),
      ]),
      [s.image(null, place[0], place[1], plaque) for place in PLACES],
      s.group('prizes', [s.image(null, place[0], place[1], purse) + s.hidden for place in PLACES]),
      s.group('targets', d.times(std.length(PLACES), function(i) s.clip('' + (i + 1), PLACES[i][0], PLACES[i][1], lifted, loop=false))),
      s.particles('particle', 0, 0, k.particles.sparkles(130, 130, count=30)),
    ]) + { introPopup: 'cup_bonus_intro', endPopup: 'cup_bonus_end', shouldRemoveUnderlyingScreen: true },
    slot.introPopup('cup_bonus_intro', theme.colors, 'trophy', '${cup_bonus_intro}', '${cup_bonus}'),
    slot.endPopup('cup_bonus_end', theme.colors, 'trophy', 'bns_win'),
  ],
  sounds: { ['bns_item_' + pick]: sound.pick + sound.transposed(2 * pick) for pick in std.range(1, PICKS) },
}
