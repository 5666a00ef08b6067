// The cheeses' bonus: the pub's cellar, where a rat waits in its hole.
local bonus = import 'kit/bingo/bonus.libsonnet';
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local theme = import 'theme.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

local X = slot.centreX, RAT = 200, RESTING = 0.55;
// The game keeps the rat's top left corner here.
local HOLE = { x: 640, y: 31 };

local places = bonus.grid(12, 4, X, 392, 184, 132);
local cheese(index) = s.group('' + (index + 1), [s.image('wedge', 0, 0, ui.icon('cheese-wedge', 120))], places[index][0], places[index][1]);
// Where a cheese stood, the coins that it hid.
local hoard = d.stack(170, 130, [ui.halo(160, c.yellow) + d.alpha(0.5), k.props.coins(112) + d.at(0, 6)]);
local rack = ui.panel(790, 440, c.wood, [d.rect(790, 16, ['#e0994e', '#96521c']) + d.shadow(5, 3) + d.at(0, y) for y in [-78, 54, 186]], 30);

{
  scenes: theme.bonus('slot_bonus_tembrak', 'cellar_bonus', 'lucky_clover_cellar', 'cheese-wedge', 'bns_win', [
    slot.backdrop(theme.cellar),
    bonus.banner('${lucky_clover_pick_cheese}', 300, 520, c.orange),
    s.image(null, HOLE.x + 55, HOLE.y + 50, d.stack(170, 130, [
      d.rect(140, 116, ['#000', '#27170e'], [68, 68, 0, 0]) + d.stroke('#96705a', 5),
      d.rect(166, 12, ['#e0994e', '#96521c'], 4) + d.at(0, 57),
    ])),
    s.group('scoreboard', s.meter('collected', 300, 124, 240, 84, '${slot_win}')),
    s.image(null, X, 398, rack),
    s.image('ratStatic', HOLE.x, HOLE.y, ui.icon('rat', RAT * RESTING)) + s.corner,
    // Beneath the targets, so that it does not hide the word on its cheese.
    s.clip('ratAnimation', HOLE.x, HOLE.y, k.motion.shake(ui.icon('rat', RAT), 8, 6)) + s.corner,
    s.group('prizes', [s.image(null, place[0], place[1], hoard) + s.hidden for place in places]),
    s.group('targets', d.times(std.length(places), cheese)),
    s.particles('particle', 0, 0, k.particles.stars),
  ]),
  sounds: { bns_get_item: sound.coins, bns_get_collect: sound.chirp + sound.transposed(7) },
  music: { bns_loop: k.music.loop('suspense', 'Em Em Am B7', 'e4 . g4 . b4 bb4 b4 . | e5 . b4 . g4:2 .:2 | a4 . c5 . e5 eb5 e5 . | f#5 . d#5 . b4:2 .:2', lead='clarinet') },
}
