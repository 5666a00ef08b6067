// The look of Polar Spins, shared by its reels and its features.
local k = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, scenery = k.scenery;

local W = slot.backdropSize.w, H = slot.backdropSize.h;
local FROST = '#bfefff', SNOW = ['#ffffff', '#cdebfd', '#8cc4ee'];

local prop(name, size, x, y) = d.art(name, size) + d.shadow(4, 3, '#0b2a6b60') + d.at(x, y);
local aurora(color, y) = d.stack(W, 400, [d.path('M-960 20Q-720-130-480 0T0 0T480 0T960-30', null) + d.stroke(color, 70)]) + d.blur(22) + d.at(0, y);

// `horizon` is where the snow begins.
local snowfield(sky, lights, snow, horizon) = scenery.backdrop(W, H, sky[0], [
  d.rect(W, 520, sky) + d.at(0, horizon - 200),
  scenery.stars(W, 400, 120) + d.at(0, horizon - 330),
  lights,
  scenery.mountains(W, 230, ['#8fc4f5', '#3d78c9'], 9) + d.at(0, horizon - 70),
  scenery.hills(W, H / 2 - horizon, snow, 4, 30, 5) + d.at(0, (H / 2 + horizon) / 2),
  [prop('evergreen-tree', tree[0], tree[1], horizon + tree[2]) for tree in [[190, -640, -20], [140, -530, 10], [220, -830, 10], [170, 640, -20], [210, 810, 10]]],
  prop('snowman', 170, -560, 160),
  prop('sled', 130, 790, 270),
  scenery.vignette(W, H, '#06184a70'),
]);

local day(horizon) = snowfield(c.ice, aurora('#5dffc070', horizon - 270), SNOW, horizon);
local night(horizon) = snowfield(
  ['#070426', '#1c1670', '#2a6fb8'], [aurora('#ff6ad5a0', horizon - 330), aurora('#5dffc0c0', horizon - 250)], ['#c9d8ff', '#7f94e0', '#44509f'], horizon
);

{
  frost: FROST,
  colors: slot.colors({
    frame: '#0b2a6b',
    reel: ['#6fb4e8', '#d3efff', '#eaf8ff', '#d3efff', '#6fb4e8'],
    tag: c.blue,
    litTag: c.pink,
    popup: c.radial(['#2f96e6', '#14449c', '#081c52'], cy=0.42, r=0.75),
    ribbon: c.blue,
    title: ['#ffffff', FROST, '#4fb4f5'],
    outline: '#081c52',
  }),

  day: day(40),
  night: night(40),
  // With snow enough to play on.
  camp: day(-90),
  rink: night(-40),

  snowfall: k.particles.fall(d.circle(24, c.radial([[0.4, '#fff'], [1, '#ffffff00']])), 1500, 70, 12, 90, 8),

  // A hole cut in the ice, seen from above and in front: a snowy lip, the far wall of ice inside, the water below.
  // It is larger than w by h, which is the size of its opening's lip.
  hole(w, h):
    local ow = w - 22, oh = h - 18;
    local shard(size, x, y, angle) = d.polygon([[0, -size], [size * 0.7, 0], [0.2 * size, size * 0.5], [-size * 0.6, 0.2 * size]], ['#ffffff', '#bfe6ff'])
                                     + d.stroke('#7fb8e8', 1) + d.rotate(angle) + d.at(x, y);
    d.stack(w + 36, h + 44, [
      d.ellipse(w + 10, h + 8, '#1b2f7a60') + d.blur(4) + d.at(0, 7),
      d.ellipse(w, h, ['#ffffff', '#e3f4ff', '#a8d2f2']) + d.inset(-3, 2, '#6fa6dc') + d.at(0, 2),
      d.stack(ow, oh, [
        d.rect(ow, oh, ['#e9fbff', '#8fd0f5', '#2f7fcf']),
        d.ellipse(ow + 10, oh * 0.78, ['#062466', '#0b3f8f', '#1767bd']) + d.at(0, oh * 0.3),
        d.ellipse(ow * 0.42, 5, '#ffffff70') + d.at(-ow * 0.14, oh * 0.36),
        d.ellipse(ow * 0.16, 3, '#ffffff50') + d.at(ow * 0.22, oh * 0.5),
      ]) + d.clip(d.ellipse(ow, oh, '#000')) + d.inset(5, 3, '#031446a0') + d.at(0, 1),
      shard(10, -w / 2 + 6, -6, 10),
      shard(7, -w / 2 + 18, h / 2 - 4, 120),
      shard(9, w / 2 - 8, 4, 200),
      shard(6, w / 2 - 26, -h / 2 + 2, 60),
    ]),
  // Rings that spread on the water of a hole, and fade: the frames of a clip as large as the hole.
  ripple(w, h, count=16):
    local ow = w - 22, oh = h - 18;
    d.animate(count, function(t) d.stack(w, h, [
      local age = std.modulo(t + ring / 2, 1);
      d.ellipse(ow * (0.25 + 0.6 * age), oh * 0.5 * (0.25 + 0.6 * age), null) + d.stroke(c.fade('#bfefff', 0.7 * (1 - age)), 2)
      + d.at(0, oh * 0.3 + 1)
      for ring in [0, 1]
    ])),
}
