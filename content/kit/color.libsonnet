// The house palette. A colour is '#rgb', '#rgba', '#rrggbb' or '#rrggbbaa'; a list of them is a gradient from the top.
local mix = std.native('mix');
local fade = std.native('fade');

{
  mix(from, to, amount): mix(from, to, amount),
  fade(color, alpha): fade(color, alpha),
  lighter(color, amount=0.4): mix(color, '#fff', amount),
  darker(color, amount=0.4): mix(color, '#000', amount),
  // A glossy gradient around one colour. A gradient stays as it is.
  shades(color): if std.type(color) == 'string' then [mix(color, '#fff', 0.45), color, mix(color, '#000', 0.4)] else color,
  // The colour that stands for a gradient.
  main(paint): if std.type(paint) == 'array' then paint[std.floor((std.length(paint) - 1) / 2)] else paint,
  // A colour as scene items spell it: '0xrrggbb'.
  rgb(paint): local color = $.main(paint); if color[0] == '#' then std.native('rgb')(color) else color,

  // Gradients stretch over their shape. A stop is a colour or [offset, colour]; an angle of 0 runs to the right.
  linear(stops, angle=90): { linear: stops, angle: angle },
  radial(stops, cx=0.5, cy=0.5, r=0.5): { radial: stops, cx: cx, cy: cy, r: r },

  white: '#fff',
  ink: '#1b0640',
  lilac: '#cdb6ff',
  yellow: '#ffd54a',
  cream: '#fff6c2',

  gold: ['#fff6c2', '#ffd54a', '#e8940f', '#ffcf4d'],
  silver: ['#ffffff', '#d5dde8', '#8793a8', '#dfe6f0'],
  bronze: ['#ffd9a8', '#e09a55', '#9a5220', '#d98e4a'],

  green: ['#9bf05a', '#35b224', '#157a1c'],
  pink: ['#ff8ad0', '#e0258f', '#95105f'],
  blue: ['#7fd4ff', '#2387ee', '#144aa8'],
  red: ['#ff8f7a', '#e5312b', '#96101a'],
  orange: ['#ffd27a', '#ff8f1f', '#c4500a'],
  purple: ['#c79bff', '#8438e0', '#4a1596'],
  teal: ['#8ff5e6', '#14b8ad', '#0a6f7c'],
  grey: ['#c9c9d4', '#85859a', '#515166'],
  black: ['#6a6a7c', '#2b2b38', '#0e0e16'],

  bar: ['#4b1d8f', '#24094f'],
  well: ['#0d0322', '#27104f'],
  reel: ['#c9b98f', '#fffdf3', '#ffffff', '#fffdf3', '#c9b98f'],
  paper: ['#fffdf3', '#f6e7bd'],
  wood: ['#8a5226', '#5c3112', '#3a1c0a'],
  sky: ['#1fa2e8', '#8fe3f5', '#ffe9b0'],
  sea: ['#19c3cf', '#0a6fae'],
  sand: ['#fbe3a1', '#eec574'],
  ice: ['#0b2a6b', '#3fa9f0', '#d8f6ff'],
  jungle: ['#0a3d2a', '#23a04c', '#c6ee62'],
  felt: ['#06341f', '#0f8a4b', '#06341f'],
  night: $.radial(['#8a2bd0', '#3a1080', '#12042e'], cy=0.42, r=0.75),
  gloss: ['#ffffffa6', '#ffffff0d'],
}
