// The tour of the mobile lobby. Each page leaves the parts that it explains uncovered.
local k = import 'kit/kit.libsonnet';
local tour = import 'tour.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local spotlight(paths) = { type: 'masked-object', width: 16, height: 9, objects: paths } + tour.shade;
local fullPage(id, page) = s.group(id, [spotlight([]), s.group('objects', [page.look, page.buttons]) + tour.onStage(50, 52)]);

local CARD = { w: 1000, h: 164 };
local card(number, topic, art) = [
  s.image(null, 0, 0, ui.panel(CARD.w, CARD.h, layers=[ui.burst(280) + d.alpha(0.6) + d.at(-410, 0)])),
  s.image(null, -410, 0, ui.icon(art, 124)),
  s.heading(null, -76, -42, 520, 52, '${tutorial_' + topic + '_title}', 36) + s.left,
  s.paragraph('text', -66, 22, 540, 84, '${tutorial_' + topic + '_text}', 23) + s.left,
  tour.dots(344, -42, number),
  tour.previous(250, 22),
  tour.next(382, 22),
  s.closeButton('exit-tutorial-button', CARD.w / 2 - 10, 10 - CARD.h / 2, 52),
];

// Places are percentages of the stage. A hand's place is that of its fingertip.
local hand(way, x, y) =
  local frames = k.motion.float(d.stack(110, 110, [ui.icon('backhand-index-pointing-' + way, 92)]), 12, 0.07);
  s.group(null, [k.dialog.moving(null, 0, if way == 'up' then 44 else -44, frames, 15)]) + tour.onStage(x, y);

local lesson(number, topic, art, y, paths, hands=[]) = s.group('page_' + number, [
  spotlight(paths),
  s.group('objects', card(number, topic, art)) + tour.onStage(50, y),
  hands,
]);

local header(name) = 'lobby.header.' + name;
local body(name) = 'lobby.lobby.' + name;

{
  scenes: [s.item('mobile-tutorial', 'tutorial', [
    // What is uncovered is only to be looked at.
    tour.cover(0),
    s.group('pages', [
      fullPage('page_1', tour.entrance),
      lesson(2, 'games', 'slot-machine', 88, [body('games_area.extent')]),
      lesson(3, 'coins', 'money-bag', 44, [header('moveable')], hand('up', 14, 13)),
      lesson(4, 'level', 'glowing-star', 44, [header('level-base'), header('coin_level')], hand('up', 80, 13)),
      lesson(5, 'bonus', 'alarm-clock', 48, [body('special-bonus')], hand('down', 50, 77)),
      lesson(6, 'friends', 'wrapped-gift', 52, [
        body(name)
        for name in ['gifts-button', 'gifts_animation', 'invitefriends-button', 'invite_friends_animation']
      ], [hand('down', x, 83) for x in [20, 82]]),
      lesson(7, 'menu', 'gear', 44, [header('menu-button')], hand('up', 96, 13)),
      fullPage('page_8', tour.end),
    ]),
  ])],
}
