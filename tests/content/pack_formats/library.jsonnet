// One asset of every kind that a package can hold.
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, s = k.scene;

local digits = { glyph: d.text('', 32, c.gold) + d.stroke(c.ink, 3), characters: '0123456789, ' };

{
  density: 2,
  math: { lines: 25 },
  assets: { credits: 'plain text' },
  pictures: {
    compressed: k.ui.icon('parrot', 96) + d.page('compressed'),
    mipmapped: k.ui.icon('crab', 96) + d.page('mipmapped'),
    backdrop: d.rect(400, 300, c.sky),
  },
  fonts: { own_digits: digits, atlas_digits: digits { inAtlas: true } },
  particles: { sparks: k.particles.stars },
  sounds: { formats_tick: k.sound.tick },
  music: { formats_music: k.music.loop('calypso', 'C') },
  shareIcons: { formats_win: k.props.coin(90) },
  scenes: [s.group('main', [
    s.image('backdrop', 0, 0, 'backdrop'),
    s.image('compressed', 20, 20, 'compressed'),
    s.image('mipmapped', 140, 20, 'mipmapped'),
    s.text('own', 200, 170, 300, 50, '1,234,567', 32, font='own_digits', style=null),
    s.text('atlas', 200, 230, 300, 50, '890 890', 32, font='atlas_digits', style=null),
    s.particles('sparks', 320, 70, 'sparks', autoplay=true),
  ])],
}
