// The chests' bonus: a pirate's hoard, with skulls that end the game and bottles that multiply it.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

local X = slot.centreX, TOKENS_Y = 136;
local rules = (import 'math.json').base_game.bonuses.chests.game;
local TOKENS = { skull: 'skull', bottle: 'bottle-with-popping-cork' };

local target(place) = s.group(null, [
  s.image('chest', 0, 0, theme.chest(130)),
  [s.image(token, 0, -18, ui.icon(TOKENS[token], 84)) for token in std.objectFields(TOKENS)],
  s.amount('text', 0, 36, 136, 44, '', 34) + s.pivoted,
  s.group('particle', [s.particles(null, 0, 0, k.particles.sparkles(90, 80))]),
], place[0], place[1]);

// Dim tokens in a well, and over them the bright ones that the game lights in turn.
local holder(token, x, count) =
  local places = bonus.grid(count, count, x, TOKENS_Y, 68, 0), icon = ui.icon(TOKENS[token], 62);
  [
    s.image(null, x, TOKENS_Y, ui.well(228, 80, 24)),
    [s.image(null, place[0], place[1], icon + d.grey) + { alpha: 0.3 } for place in places],
    s.group(token + '_holder', [s.image(null, place[0], place[1], icon) for place in places]),
  ];

{
  scenes: theme.bonus('slot_bonus_hollisk', 'chest_bonus', 'treasure_isle_chests', theme.chest(150), 'bns_coins_win', theme.dusk, [
    bonus.banner('${treasure_isle_chests_hint}', X, 520, c.red),
    holder('skull', X - 262, rules.additional.fails),
    s.meter('total_win', X, TOKENS_Y, 220, 80, '${slot_win}'),
    holder('bottle', X + 262, rules.additional.multiplier_count),
    s.image(null, X + 376, TOKENS_Y - 34, d.over(ui.badge(50), ui.word('x' + rules.additional.multiplier, 24))),
    s.image(null, X, 408, ui.panel(780, 432, theme.colors.popup, [ui.rays(900, '#ffffff14')], 36)),
    s.group('targets', [target(place) for place in bonus.grid(std.length(rules.multipliers), 5, X, 406, 148, 132)]),
    s.clip('character', 920, 480, k.motion.sway(ui.icon('parrot', 190), 12, 3), fps=6) + s.untouchable,
    s.particles('moving_particle', 0, 0, k.particles.sparkles(16, 16, count=50)),
  ]),
  sounds: { bns_coins_fx: sound.coins, bns_gets_skull_fx: sound.fail, bns_gets_bottle_fx: sound.sparkle },
  music: { bns_music_loop: theme.bonusMusic },
}
