// The tour of the web lobby. Each page pictures the parts that it explains.
local k = import 'kit/kit.libsonnet';
local tour = import 'tutorial_mobile/tour.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local fullPage(id, page) = s.group(id, [s.group('objects', page.look), page.buttons]);

local PICTURE_Y = -74;
local lesson(number, topic, pictures) = s.group('page_' + number, [
  s.group('objects', [
    s.image(null, 0, 0, ui.popup(760, 560)),
    s.text(null, 0, -243, 424, 58, '${tutorial_' + topic + '_title}', 40, font='title'),
    s.image(null, 0, PICTURE_Y, ui.tray(660, 226, 22)),
    s.group(null, pictures, 0, PICTURE_Y),
    s.paragraph('text', 0, 100, 650, 104, '${tutorial_' + topic + '_text}', 25),
    tour.dots(-40, 200, number),
  ]),
  tour.previous(-296, 200),
  tour.next(226, 200, 210, 72),
  s.closeButton('exit-tutorial-button', 348, -220),
]);

local picture(x, y, drawing) = s.image(null, x, y, drawing);
local button(x, y, w, color, caption) = [picture(x, y, ui.button(w, 68, color)), s.text(null, x, y - 1, w - 36, 48, caption, 27, style='soft')];
local tile(fill, name, hero) = ui.gameTile(310, 380, fill, name, hero) + d.scale(0.53);

{
  scenes: [s.item('qevpage-tutorial', 'tutorial', [
    tour.cover(tour.shade.alpha),
    s.group('pages', [
      fullPage('page_1', tour.entrance),
      lesson(2, 'games', [
        picture(-170, 0, tile(c.sky, 'Treasure Isle', 'parrot')),
        picture(0, 0, tile(c.jungle, 'Rivizud', 'monkey')),
        picture(170, 0, tile(c.felt, 'Blackjack', k.props.card(140, 196, 'A', 'spades'))),
        picture(-290, 0, ui.roundButton(56, 'left')),
        picture(290, 0, ui.roundButton(56, 'right')),
      ]),
      lesson(3, 'coins', [
        picture(-110, 0, ui.well(290, 64, 28)),
        picture(-250, 0, k.props.coin(100)),
        s.amount(null, -86, 0, 210, 54, '10000', 40),
        button(180, 0, 250, c.green, '${lobby_buy_coins}'),
      ]),
      lesson(4, 'level', [
        picture(30, 0, ui.well(460, 60, 30)),
        picture(-44, 0, ui.pill(300, 48)),
        s.text(null, 30, 0, 120, 44, '66%', 30),
        picture(-200, -4, d.over(ui.icon('star', 140), ui.word('7', 50) + d.at(0, 6))),
      ]),
      lesson(5, 'bonus', [
        [picture(84 * i - 220, -40, k.props.coin(72)) for i in std.range(0, 4)],
        picture(214, -46, k.props.wheel(96, d.times(8, function(slot) null))),
        button(0, 58, 340, c.green, '${collect}'),
      ]),
      lesson(6, 'friends', [
        picture(-150, -44, ui.icon('wrapped-gift', 120)),
        button(-150, 60, 260, c.blue, '${GIFTS}'),
        picture(150, -44, ui.icon('love-letter', 120)),
        button(150, 60, 260, c.blue, '${invite_button}'),
      ]),
      lesson(7, 'menu', [
        picture(-170, 0, ui.roundButton(120, ui.icon('globe-with-meridians', 84))),
        picture(0, 0, ui.roundButton(120, 'sound')),
        picture(170, 0, ui.roundButton(120, 'help')),
      ]),
      fullPage('page_8', tour.end),
    ]) + tour.onStage(50, 52) + { scaleX: 1.2, scaleY: 1.2 },
  ])],
  music: {
    tutorial_loop_snd: k.music.loop('lounge', 'F Dm Gm C7 Am D7 Gm C7', |||
      a5:2 c6 a5 f5:4 | d5 f5 a5:2 d6:4 | bb5:2 a5 g5 d5:4 | e5 g5 bb5:2 g5:4 |
      c6:2 a5 e5 a5:4 | f#5 a5 c6:2 d6:4 | bb5:2 g5 d5 f5:2 g5:2 | e5:2 g5:2 c5:2 .:2
    |||),
  },
}
