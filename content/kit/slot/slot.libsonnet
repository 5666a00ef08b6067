// The slot template: `slot.game(theme)` is a whole library. docs/content.md describes the theme.
local k = import '../kit.libsonnet';
local bars = import 'bars.libsonnet';
local help = import 'help.libsonnet';
local layout = import 'layout.libsonnet';
local popups = import 'popups.libsonnet';
local reels = import 'reels.libsonnet';
local sounds = import 'sounds.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local SIZE = layout.symbolSize, FRAMES = 12, SHARE_SIZE = 215;

local COLORS = { rim: c.gold, frame: c.wood, reel: c.reel, tag: c.blue, litTag: c.pink, popup: c.night, ribbon: c.pink, title: c.gold, outline: c.ink };

local DEFAULTS = {
  colors: {},
  ambience: [],
  character: null,
  voice: 'marimba',
  freespin: {},
  freespinText: '${slot_freespins_plain}',
  multiplierCaption: '${slot_multiplier}',
  freespinParticles: k.particles.sparkles(1400, 640, count=40),
  fragments: [],
};

local winClip(symbol) = std.get(symbol, 'motion', k.motion.pulse)(symbol.picture, FRAMES);

local logo(theme) =
  local title = ui.title(theme.name, 70, theme.colors.title, theme.colors.outline);
  local gleam = k.motion.shine(title, 7).frames;
  s.clip('logo', layout.centreX, 14, d.frames(gleam + [gleam[0]]), loop=false) + s.untouchable;

// The extra spins of a retrigger fly up from their column.
local increases = s.group('retrigger', d.times(5, function(column) s.group(null, [
  s.particles('particle', layout.cell.w / 2, 40, k.particles.sparkles(70, 50)),
  s.amount('text', 0, 0, layout.cell.w, 100, size=80),
])));

local mainScreen(theme) = s.item('slot-mainscreen', 'mainscreen', [
  layout.backdrop(theme.backdrop, 'bg'),
  s.group('mns_bg_animations', theme.ambience),
  s.group('bg_fs', [layout.backdrop(theme.freespinBackdrop)]) + s.hidden,
  s.particles('fs_particle', layout.centreX, 260, theme.freespinParticles),
  if theme.character != null then theme.character { id: 'character' },
  reels.items(theme),
  logo(theme),
  bars.buttonBar,
  bars.freespinBar(theme),
  increases,
]) + {
  freespin: { type: 'slot_freespin_multiplier', id: 'freespin', introPopup: 'popup_fs', endPopup: 'popup_fs_win' } + theme.freespin,
};

// What can be shared, and the symbol that stands for it: five of a kind, the free spins and each bonus.
local sharedSymbols(rules) =
  { [row.symbol]: row.symbol for row in rules.paytable }
  + { freespins: rules.freespins.symbols[0] }
  + { [bonus.name]: bonus.symbols[0] for bonus in std.objectValues(std.get(rules, 'bonuses', {})) };

local enlarged(picture, size) = d.stack(size, size, [d.stack(SIZE, SIZE, [picture]) + d.scale(size / SIZE)]);
local postPicture(picture, colors) = ui.panel(200, 200, colors.popup, [ui.rays(300), enlarged(picture, 170)], rim=colors.rim);

local merged(parts, key) = std.foldl(function(all, part) if key in part then all + part[key] else all, parts, if key == 'scenes' then [] else {});

layout + {
  // The house colours with a theme's own laid over them, as the popups want them.
  colors(own={}): COLORS + own,
  introPopup: popups.intro,
  endPopup: popups.end,

  // A symbol from clip art or a drawing. `motion` is one of k.motion, or any function(drawing, count).
  symbol(subject, motion=k.motion.pulse, word=null): { picture: k.props.symbol(SIZE, subject, word), motion: motion },
  letter(text, color): { picture: k.props.letter(SIZE, text, color) },
  // One motion on top of another.
  both(first, second): function(drawing, count) second(first(drawing, count)),

  game(given):
    local theme = DEFAULTS + given + { colors: COLORS + super.colors };
    local missing = [name for name in theme.math.symbols if !std.objectHas(theme.symbols, name)];
    assert missing == [] : "the theme's symbols have no " + std.join(', ', ["'" + name + "'" for name in missing]) +
                           ", which the rules' `symbols` (math.json) list: add " + std.join(', ', [name + ": slot.symbol('CLIP ART', k.motion.pulse)" for name in missing]) +
                           ' to `symbols` (or slot.letter(TEXT, COLOR) for a card)';
    local rules = theme.math.base_game, symbols = theme.symbols, shared = sharedSymbols(rules);
    local scatter = symbols[rules.freespins.symbols[0]].picture;
    local library = std.asciiLower(std.strReplace(theme.name, ' ', '_'));
    local parts = [
      sounds(theme),
      {
        scenes: [mainScreen(theme), help(theme), popups.freespinIntro(theme.colors, scatter, theme.freespinText), popups.freespinEnd(theme.colors, scatter)],
        pictures: reels.pictures(theme)
                  + { ['symbol_' + name]: winClip(symbols[name]) for name in theme.math.symbols }
                  + { ['share_' + name]: enlarged(symbols[shared[name]].picture, SHARE_SIZE) + d.density(1.25) for name in std.objectFields(shared) },
        shareIcons: { ['share_' + library + '_' + name]: postPicture(symbols[shared[name]].picture, theme.colors) for name in std.objectFields(shared) },
      },
    ] + theme.fragments;
    { math: theme.math } + { [key]: merged(parts, key) for key in ['scenes', 'pictures', 'sounds', 'music', 'particles', 'shareIcons'] },
}
