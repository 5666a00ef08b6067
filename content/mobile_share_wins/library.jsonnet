local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, dialog = k.dialog;

local W = 760, H = 620, MIDDLE = W / 2, ICON_Y = 236;
local heading(text) = s.text(null, MIDDLE, 37, 424, 58, text, 40, font='title');
local message(id, text) = s.heading(id, MIDDLE, 402, 660, 70, text, 46);
local icon(art) = s.image('icon', MIDDLE, ICON_Y, ui.icon(art, 215));

// Each place is [distance from the middle, height, size]. The stars on the left come first.
local stars(places) =
  local count = std.length(places);
  [
    local place = places[i], side = 2 * half - 1;
    local star = d.star(place[2], c.gold) + d.stroke('#b86a00', 2) + d.glow(blur=4);
    s.image('star_' + (half * count + i), MIDDLE + side * place[0], place[1], star) + s.pivoted
    for half in [0, 1]
    for i in std.range(0, count - 1)
  ];

local fiveOfKind = s.group('five_of_kind', [
  heading('${share_congratulations}'),
  stars([[196, 162, 70], [268, 240, 96], [192, 316, 58]]),
  icon('slot-machine'),
  message(null, '${share_five_of_kind}'),
]);

local featureWin = s.group('feature_win', [
  heading('${share_congratulations}'),
  stars([[250, 196, 104], [196, 304, 66]]),
  icon('trophy'),
  message('bonus_completed', ''),
]);

local bigWin = s.group('big_win', [
  heading('${share_big_win}'),
  s.particles(null, MIDDLE, ICON_Y - 20, k.particles.coins + { emitter+: { speed: 380, speedVariance: 60, angleVariance: 50, particleLifeSpan: 0.85, maxParticles: 22 } }, autoplay=true),
  [s.image(null, MIDDLE + side * 190, ICON_Y + 50, k.props.coins(170)) for side in [-1, 1]],
  dialog.moving(null, MIDDLE, ICON_Y, k.motion.pulse(ui.icon('money-bag', 230), 12, 0.06)),
  s.amount('text', MIDDLE, 400, 620, 92, '', 76),
]);

{
  scenes: [dialog.main('sharewins-popup', W, H, [
    s.image('background', MIDDLE, H / 2, ui.popup(W, H)),
    dialog.shine(MIDDLE, ICON_Y, 340),
    fiveOfKind,
    featureWin,
    bigWin,
    s.paragraph(null, MIDDLE, 464, 640, 36, '${share_text}', 24),
    s.button('button', MIDDLE, 538, 360, 82, '${SHARE}', c.blue, 31, ui.icon('megaphone', 54)) + s.tamsel,
    s.closeButton('close_button', W - 32, 60) + s.tamsel,
  ])],
  shareIcons: { share_bigwin: dialog.shareIcon('money-bag') },
}
