// The graveyard bonus: headstones hide prizes, until one wakes the apparition.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

local X = slot.centreX, STONE = 128;
local PLACES = bonus.grid(12, 4, X, 372, 180, 142);

// The game hangs the apparition's top left corner this far from the headstone's.
local OFFSET = { x: -41, y: -225 };

// It rises out of the grave to peer out from behind its headstone, below the grave above.
local apparition =
  // The frame reaches further to the right than to the left of the headstone, where the apparition comes out.
  local w = STONE - 2 * OFFSET.x + 60, h = STONE - OFFSET.y, stone = STONE / 2 - OFFSET.x - w / 2;
  local grave = h / 2 - STONE / 2, stoneTop = grave - STONE / 2;
  bonus.sequence(w, h, 16, function(t) [
    local risen = bonus.between(t, 0, 0.6);
    d.art('ghost', 110) + d.glow(theme.glow, 8) + d.scale(0.3 + 0.7 * bonus.spring(risen)) + d.alpha(risen)
    + d.rotate(9 * d.sin(720 * t)) + d.at(stone + 48 * risen, grave + (stoneTop + 44 - grave) * risen),
  ]) + d.density(1.25);

local openGrave = d.ellipse(144, 48, c.radial([[0.4, '#05010f'], [1, '#1f8f6a']])) + d.stroke('#5a44a0', 4) + d.shadow(3, 3);

{
  scenes: [
    s.item('slot_bonus_zefrany', 'tomb_bonus', [
      slot.backdrop(theme.graves),
      bonus.banner('${tomb_bonus_pick}', X, color=c.purple),
      s.group('scoreboard', s.meter('collected', X, 112, 240, 70, '${slot_win}')),
      s.image('birdStatic', X + 166, 112, ui.icon('rat', 88)),
      [s.image(null, place[0], place[1] + 42, openGrave) for place in PLACES],
      // Behind the headstones and their prizes: it rises from behind its own.
      s.clip('birdAnimation', 0, 0, apparition, fps=10, loop=false),
      s.group('targets', [
        s.clip('' + (i + 1), PLACES[i][0], PLACES[i][1], k.motion.shake(ui.icon('headstone', STONE), 8, 4))
        for i in std.range(0, std.length(PLACES) - 1)
      ]),
      s.particles('particle', 0, 0, k.particles.sparkles(110, 110, theme.glow, 30)),
    ]) + { introPopup: 'tomb_bonus_intro', endPopup: 'tomb_bonus_end', shouldRemoveUnderlyingScreen: true },
    slot.introPopup('tomb_bonus_intro', theme.colors, 'headstone', '${tomb_bonus_intro}', '${tomb_bonus}'),
    slot.endPopup('tomb_bonus_end', theme.colors, 'ghost', 'bns_win'),
  ],

  sounds: { bns_get_item: sound.pick, bns_get_collect: sound.spooky },

  music: {
    bns_loop: k.music.loop('spooky', 'Em Em Am B7 Em C B7 Em', |||
      e5 . g5 . b5:2 g5:2 | bb5 b5 g5 . e5:4 | a5 . c6 . e6:2 c6:2 | b5 a5 f#5 . d#5:4 |
      e5 . g5 . b5:2 e6:2 | e6 . c6 . g5:4 | f#5 a5 b5 a5 f#5:2 d#5:2 | e5:6 .:2
    |||) + sound.voiced('celesta'),
    // The wind among the graves.
    bns_sand_fx_loop: sound.play('seashore', 'c4:16', 100) + sound.looping + { level: -20 },
  },
}
