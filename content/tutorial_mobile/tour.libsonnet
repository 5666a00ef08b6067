// What the tours of the mobile and the web lobby share.
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, dialog = k.dialog;

local PAGES = 8;
local pageTurn = { sound: k.sound.toggle };

{
  shade: { color: '12042e', alpha: 0.78 },

  // Modifier: the item's origin stands at these percentages of the stage.
  onStage(x, y): { xPercent: x, yPercent: y, followsStage: true },
  // Covers the stage, and takes its touches.
  cover(alpha): s.quad(null, 0, 0, 16, 9, '#' + $.shade.color, alpha) + s.corner + { widthPercent: 100, heightPercent: 100, followsStage: true },

  dots(x, y, page): [s.image(null, x + (i - (PAGES + 1) / 2) * 24, y, ui.dot(i == page, 14)) for i in std.range(1, PAGES)],
  previous(x, y): s.roundButton('previous-tutorial-button', x, y, 62, 'left', c.purple) + pageTurn,
  next(x, y, w=190, h=66, label='${tutorial_next}'): s.button('next-tutorial-button', x, y, w, h, label) + pageTurn,

  // The first and the last page, about (0, 0). The root scene writes `text`.
  local cornerstone(heading, art, buttons) = {
    look: [
      s.image(null, 0, 0, ui.popup(760, 560)),
      s.text(null, 0, -243, 424, 58, heading, 40, font='title'),
      dialog.shine(0, -70, 300),
      [s.image(null, side * 200, -30, k.props.coins(150)) for side in [-1, 1]],
      dialog.moving(null, 0, -74, art),
      s.particles(null, 0, -70, k.particles.sparkles(560, 200, count=10), autoplay=true),
      s.paragraph('text', 0, 96, 640, 92, '', 29),
    ],
    buttons: buttons,
  },
  entrance: cornerstone('${tutorial_entrance_title}', k.motion.float(ui.icon('genie', 230), 12, 0.025), [
    s.button('exit-tutorial-button', -196, 196, 200, 66, '${tutorial_skip}', c.purple, 24),
    $.next(110, 196, 380, 82, '${tutorial_start}'),
  ]),
  end: cornerstone('${tutorial_end_title}', k.motion.shine(ui.icon('trophy', 220), 16), [
    $.previous(-220, 196),
    $.next(0, 196, 340, 82, '${tutorial_finish}'),
  ]),
}
