// The bingo template: `game(theme)` is a whole library. docs/content.md describes the theme.
local k = import 'kit/kit.libsonnet';
local card = import 'card.libsonnet';
local controls = import 'controls.libsonnet';
local help = import 'help.libsonnet';
local layout = import 'layout.libsonnet';
local paytable = import 'paytable.libsonnet';
local sounds = import 'sounds.libsonnet';
local tube = import 'tube.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local X = layout.middle;

local DEFAULTS = {
  screen: 'mainscreen',
  bar: 'bingo-button-bar',
  extraball: 'extraball',
  help: 'helpscreen',
  panel: c.bar,
  card: self.panel,
  daub: c.blue,
  instrument: 'marimba',
  character: null,
  scenery: [],
  children: [],
  bonusIcons: {},
  parts: [],
  preDaubs: false,
  web: false,
};

local jackpot = [
  s.image(null, X, layout.jackpotY, ui.button(layout.columnWidth - 4, 56, c.red, radius=16)),
  s.image(null, X, layout.jackpotY - 1, d.stack(layout.columnWidth, 40, [
    d.star(22, c.gold) + d.at(side * 76, 0)
    for side in [-1, 1]
  ])) { effect: 'bright' },
  s.text(null, X, layout.jackpotY - 14, 130, 18, '${bingo_jackpot_caption}', 13),
  s.amount('jackpot_label', X, layout.jackpotY + 7, 128, 30, '0', 25),
];

local freePlays = s.group('freespin_panel', [
  s.image(null, X, 254, ui.well(186, 40, 18, fill=c.pink)),
  s.text(null, X - 22, 254, 122, 32, '${bingo_free_plays}', 16),
  s.amount('freespin_left_text', X + 62, 254, 44, 34, '0', 25),
]) + s.hidden + s.untouchable;

local mainScreen(theme, math) = s.item(theme.screen, 'mainscreen', [
  layout.backdrop(theme.backdrop),
  s.group('scenery', theme.scenery) + s.untouchable,
  if theme.character != null then theme.character { id: 'character' },
  paytable.strip(theme, math),
  tube.mill(theme),
  tube.tray(theme, math),
  jackpot,
  // The Dorvel screen plays its logo at each round.
  s.clip('logo', X, layout.logoY, k.motion.shine(theme.logo, 10), loop=false) { effect: if theme.screen != 'dorvel-mainscreen' then 'playoften' },
  card.cards(theme, math),
  freePlays,
  controls.bar(theme),
  controls.header(theme),
  tube.balls,
  controls.extraball(theme, math),
  if theme.screen == 'tavorin-bingo-mainscreen' then [controls.daubGauge, controls.winningsPanel],
  theme.children,
]);

// The pictures of what can be shared, by feature.
local features(theme, math) =
  local badge(subject, word) = d.stack(200, 200, [subject, ui.word(word, 42, c.gold, w=196) + d.at(0, 66)]);
  {
    [std.asciiLower(math.patterns[0].name)]: badge(d.stack(200, 150, [
      tube.ball(place[2], place[3]) + d.at(place[0], place[1])
      for place in [[-52, 8, 84, 7], [52, 8, 84, 48], [0, -22, 112, 21]]
    ]), 'BINGO'),
    jackpot: badge(k.props.coins(180) + d.at(0, -14), 'JACKPOT'),
  } + {
    [line.name]: badge(ui.icon(std.get(theme.bonusIcons, line.name, theme.emblem), 170) + d.at(0, -14), 'BONUS')
    for line in layout.lines(math)
    if 'bonus' in line
  };

// In the hosting page a game stands in a wide window under the page's own header, where a screen at its own size
// looked small. There each screen with a backdrop grows from the middle of its top, as far as the room under the page's
// header allows, and its backdrop shrinks back to the place that the page keeps for it.
local WEB_SCALE = 1.2;
local webPlace = { x: X * (1 - WEB_SCALE), y: 0, scaleX: WEB_SCALE, scaleY: WEB_SCALE };
local hasBackdrop(scene) =
  std.length(std.get(scene, 'children', [])) > 0 && std.type(scene.children[0]) == 'object' && std.get(scene.children[0], 'id') == 'backdrop';
local enlarged(scene) = scene + webPlace + {
  children: [super.children[0] {
    x: (super.x - webPlace.x) / WEB_SCALE,
    y: (super.y - webPlace.y) / WEB_SCALE,
    scaleX: 1 / WEB_SCALE,
    scaleY: 1 / WEB_SCALE,
  }] + super.children[1:],
};

local POPUP_W = 560, POPUP_H = 440, POPUP_X = POPUP_W / 2;
local popupIcon(icon, y, size) = [
  s.image(null, POPUP_X, y, ui.burst(size * 1.7)),
  s.image(null, POPUP_X, y, if std.type(icon) == 'string' then ui.icon(icon, size) else icon),
];

{
  layout: layout,
  ball: tube.ball,
  backdrop: layout.backdrop,

  // The unseen child "bg" of a bonus scene: its popups come to rest in the middle of it.
  area: s.quad('bg', X, 315, layout.width, 630) + s.hidden,

  // The popups of a bonus scene. `icon` is the name of clip art, or a drawing of about 140.
  introPopup(id, heading, text, icon, fill=c.night): s.group(id, [
    s.frame(POPUP_W, POPUP_H, heading, fill=fill),
    popupIcon(icon, 164, 140),
    s.paragraph(null, POPUP_X, 280, POPUP_W - 80, 92, text),
    s.button('button', POPUP_X, 370, 250, 74, '${bingo_play}'),
  ]),

  endPopup(id, icon, fill=c.night, label='label'): s.group(id, [
    s.frame(POPUP_W, POPUP_H, '${bingo_bonus_won}', fill=fill),
    popupIcon(icon, 156, 130),
    s.amount(label, POPUP_X, 254, POPUP_W - 100, 76, '0', 60),
    s.checkbox('share_button', POPUP_X - 118, 312, 34),
    s.paragraph('share_text', POPUP_X + 48, 312, 280, 32, '${bingo_bonus_share}', 20) + s.left,
    s.button('button', POPUP_X, 376, 250, 70, '${collect}'),
  ]),

  // A variant of a library overrides its theme: (import 'NAME/library.jsonnet') { theme+: { web: true } }.
  game(given): {
    theme:: DEFAULTS + given,

    local theme = self.theme,
    local math = if std.type(theme.math) == 'string' then std.parseJson(theme.math) else theme.math,
    local shared = features(theme, math),
    local withParts(key, own) = std.foldl(function(all, part) if key in part then all + part[key] else all, theme.parts, own),

    density: 1.75,
    math: theme.math,
    scenes: [
      if theme.web && hasBackdrop(scene) then enlarged(scene) else scene
      for scene in withParts('scenes', [mainScreen(theme, math), help(theme, math)])
    ],
    references: withParts('references', { balls: tube.reference(math) }),
    pictures: withParts('pictures', card.pictures(theme, math) + tube.pictures(math) + {
      ['share_' + feature]: shared[feature]
      for feature in std.objectFields(shared)
    }),
    particles: withParts('particles', card.particles),
    styles: withParts('styles', []),
    sounds: withParts('sounds', sounds(theme, math)),
    music: withParts('music', { help_loop_snd: theme.music }),
    shareIcons: withParts('shareIcons', {
      ['share_' + theme.name + '_' + feature]: d.stack(200, 200, [d.rect(200, 200, theme.card), shared[feature] + d.scale(0.9)])
      for feature in std.objectFields(shared)
    }),
  },
}
