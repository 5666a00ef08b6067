// Pieces that the headers of both lobbies are made of.
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, props = k.props, s = k.scene;

local LEVEL_BAR = 440;
local TEXTURE_KEYS = ['texture', 'upTexture', 'downTexture', 'disabledTexture', 'asset_prefix'];

// In a box of 90 by 60.
local FLAGS = {
  english: [
    d.rect(90, 60, '#fff'),
    d.copies(d.rect(90, 60 / 13, '#d8232f'), [{ y: i * 120 / 13 } for i in std.range(-3, 3)]),
    d.rect(42, 32.3, '#27408f') + d.at(-24, -13.8),
    d.copies(d.star(6, '#fff'), [{ x: -38 + 9.5 * i, y: -23 + 9 * j } for i in std.range(0, 3) for j in std.range(0, 2)]),
  ],
  portuguese: [
    d.rect(90, 60, '#119c45'),
    d.polygon([[0, -24], [38, 0], [0, 24], [-38, 0]], '#ffdf1f'),
    d.circle(28, '#1c3a9c'),
    d.path('M-13-4Q2-6 13 4', null) + d.stroke('#fff', 2.5),
  ],
  spanish: [
    d.rect(90, 60, '#cf1b2b'),
    d.rect(90, 30, '#ffc81f'),
    d.rect(13, 15, '#cf1b2b', [1, 1, 6, 6]) + d.at(-19, 3),
    d.rect(11, 4, '#b8740a', 2) + d.at(-19, -8),
  ],
};

local flag(language, w) = d.stack(w, w * 0.72, [
  ui.panel(100, 72, '#fff', [FLAGS[language], d.rect(90, 28, c.gloss) + d.at(0, -16) + d.alpha(0.5)], 14, 3) + d.scale(w / 100),
]);

{
  // Packs the pictures of items, at any depth, more finely: for what is shown enlarged.
  dense(density, item):
    if std.type(item) == 'array' then [$.dense(density, each) for each in item]
    else if item == null then null
    else item
         + { [key]+: d.density(density) for key in TEXTURE_KEYS if key in item && std.type(item[key]) == 'object' }
         + if 'children' in item then { children: $.dense(density, item.children) } else {},

  scaled(scale): { scaleX: scale, scaleY: scale },

  // The textures that the language menu asks for: `<language>_<suffix>`, each `w` wide.
  flags(suffix, w): { ['header/' + language + '_' + suffix]: flag(language, w) for language in std.objectFields(FLAGS) },

  // The coin and its well, `h` high, from x to x + w.
  balance(x, y, w, h): [
    s.image('coin-base', x + w / 2 + h * 0.25, y, ui.well(w - h * 0.5, h, h / 2)),
    s.image('coin', x + h * 0.66, y, props.coin(h * 1.36)),
    s.particles('coin_particle', x + w / 2, y, k.particles.sparkles(w, h, count=36)),
    s.counter('coins_text', x + w / 2 + h * 0.52, y, w - h * 1.7, h * 0.9, std.floor(h * 0.62)),
  ],

  // The level's bar, which begins at x under its star. `well` names the bar's background.
  level(well, x, y, h, star):
    local inner = h * 0.74, gloss(w, radius) = d.rect(w, inner * 0.42, c.gloss, radius) + d.at(0, -inner * 0.23);
    [
      s.image(well, x + LEVEL_BAR / 2 + h * 0.1, y, ui.well(LEVEL_BAR + h * 0.8, h, h / 2)),
      s.image('levelbar', x + 32, y, d.stack(64, inner, [d.rect(64, inner, c.blue), gloss(64, 0)])) + s.untouchable + { width: 0 },
      s.image('levelbartip', x, y, d.stack(inner, inner, [
        d.rect(inner, inner, c.blue, [0, inner / 2, inner / 2, 0]),
        gloss(inner * 0.84, [0, inner / 3, inner / 8, 0]) + { x: -inner * 0.08 },
      ])) + s.pivoted + s.untouchable,
      s.counter('level_percent_text', x + LEVEL_BAR / 2 + h * 0.2, y, 160, h, std.floor(h * 0.54))
      + { color: '0xffffff', text: '', fontStyle: if h < 40 then 'outline_small' else 'outline_medium' },
      s.image('level-base', x - star * 0.04, y - star * 0.03, ui.icon('star', star)),
      s.text('level_text', x - star * 0.04, y + star * 0.02, star * 0.52, star * 0.5, '', std.floor(star * 0.34)),
    ],

  // A table of [caption, the name of its value], from (0, 0). Its pointer stands at `pointer` on the top edge.
  tip(id, w, pointer, rows, body=[], bodyHeight=0):
    local pitch = 50, h = std.length(rows) * pitch + bodyHeight + 40;
    s.group(id, [
      s.image(null, w / 2, 14 + h / 2, ui.panel(w, h)),
      s.image(null, pointer, 9, d.polygon([[-18, 9], [0, -9], [18, 9]], c.cream)),
      [
        local y = 34 + (i + 0.5) * pitch;
        [
          if (i & 1) == 0 then s.image(null, w / 2, y, d.rect(w - 36, pitch - 2, '#0d032280', 12)),
          s.text(null, 30 + (w - 210) / 2, y, w - 210, pitch - 10, '${' + rows[i][0] + '}', 24, c.lilac, style=null) + s.left,
          s.amount(rows[i][1], w - 100, y, 140, pitch - 6, '', 30) + s.right,
        ]
        for i in std.range(0, std.length(rows) - 1)
      ],
      body,
    ]) + s.untouchable + s.hidden,

  // The buttons for gifts and invitations, each with its picture, `spread` to either side of the middle.
  social(y, spread, scale):
    local pair(button, picture, x, label, frames) = [
      s.button(button, x, y, 344 * scale, 96 * scale, label, c.blue, std.floor(36 * scale)) + s.tamsel
      + { textBounds: s.rectangle(112 * scale, 12 * scale, 206 * scale, 70 * scale) },
      s.clip(picture, x - 128 * scale, y - 16 * scale, frames, 12),
    ];
    // A short wiggle, then a rest.
    local restless(art, size, lead) =
      local still = d.stack(size * scale * 1.2, size * scale * 1.2, [ui.icon(art, size * scale) + d.rotate(-8)]);
      local wiggle = k.motion.shake(still, 8, 7).frames;
      d.frames([wiggle[0] for i in std.range(1, lead)] + wiggle + [wiggle[0] for i in std.range(lead, 47)]);
    [
      pair('gifts-button', 'gifts_animation', 960 - spread, '${GIFTS}', restless('wrapped-gift', 128, 8)),
      pair('invitefriends-button', 'invite_friends_animation', 960 + spread, '${lobby_invite}', restless('love-letter', 120, 36)),
    ],
}
