// Every basic item type, effect and kind of asset, once. It borrows from tests/content/shared_art: open that first.
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, props = k.props, s = k.scene;

local COLUMNS = 8, W = 152, H = 168, X = W / 2, Y = 70;
local cell(caption, items) = { caption: caption, items: items };
local parrot = ui.icon('parrot', 110);
local stretchy(color, state) = ui.button(64, 56, color, state) + d.untrimmed;
local digits(color) = { glyph: d.text('', 40, color) + d.stroke(c.ink, 3), characters: '0123456789,' };

local CELLS = [
  cell('image', s.image('image', X, Y, parrot)),
  cell('tinted, turned', s.image('tinted', X, Y, parrot) + s.pivoted + { color: '0x80c0ff', rotation: 20 }),
  cell('animclip', s.clip('clip', X, Y, k.motion.pulse(ui.icon('gem-stone', 90)))),
  cell('quad', s.quad('quad', X, Y, 110, 80, '#e0457b')),
  cell('scale9image', s.stretched('scale9', X, Y, 130, 110, ui.panel(70, 70), 28)),
  cell('scale3image', [
    { type: 'scale3image', id: 'scale3', x: 10, y: 10, width: 132, scale3: '28 8', texture: stretchy(c.green, 'up') },
    { type: 'scale3image', id: 'upright', x: 44, y: 66, height: 72, scale3: '26 4', direction: 'vertical', texture: stretchy(c.blue, 'up') },
  ]),
  cell('imageloader', s.loader('loader', X, Y, ui.icon('hourglass-done', 96))),
  cell('reference', { id: 'referred', reference: 'star', x: 500 }),

  cell('compressed', s.image('compressed', X, Y, ui.icon('crab', 110) + d.page('compressed'))),
  cell('mipmapped', s.image('mipmapped', X, Y, ui.icon('penguin', 220) + d.page('mipmapped')) + s.pivoted + { scaleX: 0.5, scaleY: 0.5 }),
  cell('global texture', s.image('crown', 21, 15, 'shared_crown')),
  cell('global frames', s.clip('coin', 31, 25, 'shared_coin_')),
  cell('bitmap font', s.text('digits', X, Y, 140, 60, '12,340', 40, font='gold_digits', style=null)),
  cell('font in atlas', s.text('atlas_digits', X, Y, 140, 60, '56,789', 40, font='green_digits', style=null)),
  cell('own style', s.text('styled', X, Y, 140, 70, 'Bevel', 46, '#ff5fa2') + { fontStyle: 'builders_bevel' }),
  cell('text params', s.paragraph('localized', X, Y, 140, 100, '${available_from_level}', 18) + { textParams: '[7]' }),

  cell('distortion', s.image('distorted', X, Y, ui.icon('tropical-fish', 110)) + { visualEffect: 'distortion' }),
  cell('blink', [s.image(null, X, Y, props.coin(90)), s.image('blinking', X + 24, Y - 24, ui.sparkle(70)) + { effect: 'blink' }]),
  cell('playoften', s.clip('replayed', X, Y, k.motion.shine(ui.icon('trophy', 100)), loop=false) + { effect: 'playoften' }),
  cell('bright', s.image('bright', X, Y, parrot) + { effect: 'bright' }),
  cell('mask', s.image('masked', X, Y, parrot) + { mask: { type: 'oblong', x: 0, y: 20, width: 110, height: 60, color: 'ffffff' } }),
  cell('clipRect', s.group('clipped', [s.image(null, X, Y, parrot)]) + { clipRect: s.rectangle(0, 0, W, Y) }),
  cell('particle', [
    s.particles('sparkles', X, Y, 'sparkles', autoplay=true),
    { type: 'particle-info', id: 'sparkle_info', particle: 'sparkles' },
  ]),
  cell('markup', s.paragraph('markup', X, Y, 140, 100, '<b>Bold</b>, <i>italic</i>, <font color="#ffe680">gold</font>') + { isHtmlText: true }),

  cell('button', s.button('button', X, Y, 136, 60, 'PLAY') + { sound: 'builders_click' }),
  cell('with an icon', s.pictureButton('icon_button', X, Y, ui.button(110, 90, c.pink)) + { icon: s.image(null, 55, 42, ui.icon('wrapped-gift', 60)) }),
  cell('toggle, blank', [s.checkbox('toggle', X, Y, 64, toggled=false), s.hotspot('hotspot', 20, 20, 30, 30)]),
  cell('scale9button', s.button('scale9_button', X, Y, 136, 100, 'unused', size=26) + {
    type: 'scale9button',
    upTexture: stretchy(c.blue, 'up'),
    downTexture: stretchy(c.blue, 'down'),
    disabledTexture: stretchy(c.blue, 'disabled'),
    scale9: '26 24 12 6',
    width: 136,
    height: 100,
    text: 'WIDE',
  }),
  cell('tamselbutton', s.button('tamsel_button', X, Y, 136, 60, 'HOVER', c.red) + s.tamsel + {
    hoverTexture: ui.button(136, 60, c.pink),
    hoverSound: 'builders_click',
  }),
  cell('textinput', [
    s.image(null, X, Y, ui.well(140, 50, 14)),
    { type: 'textinput', id: 'input', x: 16, y: Y - 16, width: 120, height: 32, fontName: s.fonts.round, fontSize: 22, color: 'ffffff' },
  ]),
  cell('tamsellist', [
    s.image(null, X, Y, ui.well(140, 130, 14)),
    s.list('list', X, Y, 128, 118) + {
      levelUpItemRenderer: { width: 114, height: 30, children: [s.text('text', 57, 15, 114, 30, '', 18)] },
    },
  ]),
  cell('nothing', [{ type: type, id: type } for type in ['tamsel_list', 'rounded_rect', 'require_resource', 'bingo-pexmill']]),
];

{
  borrowed: ['shared_crown', 'shared_coin_00'],
  fonts: { gold_digits: digits(c.gold), green_digits: digits(c.green) { inAtlas: true } },
  particles: { sparkles: k.particles.sparkles(90, 80) },
  sounds: { builders_click: k.sound.click },
  styles: [{
    id: 'builders_bevel',
    filters: [{ type: 'bevel', distance: 2, blurX: 2, blurY: 2 }, { type: 'glow_filter', color: '0xffffff', blurX: 8, blurY: 8 }],
  }],
  references: { star: s.image(null, X, Y, ui.icon('star', 100)) },
  math: { symbols: ['parrot', 'crab'] },
  scenes: [
    s.group('main', [
      s.image('backdrop', 0, 0, k.scenery.night(1264, 712)) + s.corner + { widthPercent: 100, heightPercent: 100 },
      [
        s.group(null, [CELLS[i].items, s.text(null, X, H - 18, W, 24, CELLS[i].caption, 16, c.lilac)],
                24 + W * std.modulo(i, COLUMNS), 20 + H * std.floor(i / COLUMNS))
        for i in std.range(0, std.length(CELLS) - 1)
      ],
    ]),
  ],
}
