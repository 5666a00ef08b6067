// Blackjack: the table, its two side games and the help.
local cards = import 'cards.libsonnet';
local k = import 'kit/kit.libsonnet';
local room = import 'room.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, sound = k.sound;
local face = cards.face, king = cards.bonusKing, back = cards.back;

local trophy(list) = d.stack(215, 215, [ui.halo(215), cards.fan(list, 1.1, 30, 14)]);
local FEATURES = {
  blackjack: trophy([face('A', 'spades'), face('J', 'hearts')]),
  double_king: trophy([king('hearts'), king('spades')]),
  find_the_king_bonus: trophy([back, back, king('clubs')]),
  hi_lo_bonus: trophy([face('3', 'hearts'), back, face('Q', 'spades')]),
};

{
  density: 1.75,
  scenes: [room.backdrop, import 'table.libsonnet', import 'help.libsonnet'] + import 'side_games.libsonnet',

  pictures: cards.pictures + { ['shareicons/share_' + name]: FEATURES[name] for name in std.objectFields(FEATURES) } + {
    // Low, so as to leave the ranks of a tilted hand in view. Its text sits a little below the middle.
    'mainscreen/hand_score': d.stack(70, 26, [ui.well(70, 23, 9) + d.at(0, 1.5)]) + d.untrimmed,
    'bonus/arrow': d.stack(30, 102, [d.polygon([[-10, -14], [12, 0], [-10, 14]], c.gold) + d.shadow(1.5, 1)]),
  },

  shareIcons: {
    ['share_blackjack_' + name]: ui.panel(240, 240, c.felt, [ui.rays(340), FEATURES[name]])
    for name in std.objectFields(FEATURES)
  },

  sounds: {
    sound_btn_general: sound.chips,
    sound_btn_bet_up: sound.chip,
    sound_btn_bet_down: sound.pop + sound.transposed(-5),
    sound_cards_delivery: sound.card,
    sound_insurance_open: sound.open,
    sound_prize: sound.smallWin + sound.voiced('vibraphone'),
    sound_tie: sound.play('vibraphone', 'g4:2 g4:4') + { seconds: 0.8, level: -3 },
    sound_lose: sound.miss,
  },

  music: {
    help_loop_snd: k.music.loop('lounge', 'Dm7 G7 Cmaj7 A7 Dm7 G7 C6 C6', std.join(' | ', [
      'f5:2 a5 c6:3 a5 f5',
      'g5:3 f5 d5:2 b4:2',
      'e5:2 g5 b5:3 g5 e5',
      'a5:3 g5 e5:2 c#5:2',
      'd5 f5 a5 c6:3 a5:2',
      'b5:2 g5 f5:3 d5:2',
      'e5 g5 a5 c6:5',
      '.:6 g5 e5',
    ])),
  },
}
