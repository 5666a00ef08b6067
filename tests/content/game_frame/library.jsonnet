// Bare app bars, menus and a bonus screen, for the tests of the game frame.
local k = import 'kit/kit.libsonnet';
local d = k.draw, s = k.scene;

local plain(w, h) = d.rect(w, h, '#448') + d.untrimmed;
local button(id, x, y=25) = s.pictureButton(id, x, y, plain(60, 50)) + {
  sound: null,
  textField: s.text(null, 0, 0, 60, 50, '') + s.corner,
};
local control(id, x) = button(id, x) + s.tamsel;

local menu(id, x, names) = s.item('vertical-menu', id, [
  s.stretched('background', 10, 10, 20, 20, plain(20, 20), 4),
  s.group('buttons', [button(name, 30) for name in names], 20, 15),
], x) + { gap: 10 };
local ring(id, x) = menu(id, x, ['up_button', 'value_0_button', 'value_1_button', 'down_button']);

local bar(type, id, controls, ownMenu) = s.item(type, id, [
  s.image('base', 500, 25, plain(1000, 50)),
  s.image('icon', 20, 20, plain(40, 40)),
  s.counter('wins_label', 100, 25, 60, 40),
  s.text('total_bet_label', 170, 25, 60, 40, ''),
  control('bet_button', 240),
  control('bet_title', 310),
  control('rules_button', 380),
  control('max_bet_button', 450),
  control('play_button', 520),
  control('cancel_autoplay_button', 520),
  controls,
  s.group('menu_holder', [ring('bets_float_menu', 200), ownMenu]),
], 0, 600);

local popup(id, extras=[]) = s.group(id, [s.image(null, 100, 50, plain(200, 100)), button('button', 50), extras]);

{
  scenes: [
    bar('app-slot-buttonbar', 'slot_bar', [control('lines_button', 590), control('lines_title', 660), control('fs_skip_button', 520)],
        ring('lines_float_menu', 560)),
    bar('app-bingo-buttonbar', 'bingo_bar', [control('cards_button', 590), control('cards_title', 660)],
        menu('cards_float_menu', 560, ['change_cards_button', 'value_0_button', 'value_2_button'])),
    menu('plain_menu', 0, ['a', 'b', 'c']),
    menu('stateful_menu', 0, ['a', 'b', 'c']) + { states: { main: ['c', 'missing'], facebook: ['b', 'a'] }, currentStates: ['main'] },
    s.item('test-bonus', 'bonus', [s.group('BGAnimations', [s.clip('clip', 5, 5, d.frames([plain(10, 10), plain(10, 10)]))]) + s.hidden])
    + { endPopup: 'end_popup' },
    popup('intro_popup'),
    popup('end_popup', s.toggle('share_button', 150, 25, plain(40, 40), plain(40, 40)) + { sound: null }),
  ],
  pictures: { share_freespins: plain(80, 20) },
}
