// The Tavorin family: the bingo template with the brand's screens, and what its bonuses share.
local bingo = import 'bingo.libsonnet';
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, sound = k.sound;

{
  game(theme): bingo.game({
    screen: 'tavorin-bingo-mainscreen',
    help: 'tavorin-bingo-helpscreen',
    bar: 'tavorin-bingo-button-bar',
    extraball: 'tavorin-extraball',
    preDaubs: true,
    instrument: 'steelDrums',
  } + theme),

  // The brand over a game's word, which stands between two pieces of clip art.
  logo(word, fill, ornament): d.stack(204, 96, [
    ui.title('Tavorin', 52, outline='#062a4a', w=200) + d.at(0, -17),
    ui.word(word, 27, fill, '#062a4a', w=124) + d.at(0, 27),
    [d.art(ornament, 34) + d.at(side * 80, 26) + d.stretch(side, 1) for side in [-1, 1]],
  ]),

  // A pick target about (x, y). `opening` starts as a lit copy of `closed`, which blinks over it; `ground` always shows.
  target(id, x, y, ground, closed, opening, textY=0): s.item('tavorin-bonus-button', id, [
    s.image(null, 0, 0, ground) + s.untouchable,
    s.pictureButton('button', 0, 0, closed, disabled=closed + d.tone(0.72, 0.6)) { sound: null },
    s.clip('animclip', 0, 0, opening, 18, loop=false),
    s.text('text', 0, textY, 116, 46, '', 34),
    s.particles('particle', 0, 0, k.particles.stars),
  ], x, y),

  // Sea from the top of the picture down, with glints.
  sea(w, h, fill=c.sea, seed=1): d.stack(w, h, [
    d.rect(w, h, fill),
    k.scenery.scatter(w, h - 20, d.rect(70, 3, '#ffffff50', 2), std.floor(w * h / 5000), seed),
  ]),

  // Sand with a line of surf along its top.
  shore(w, h, seed=1, fill=c.sand): d.stack(w, h, [
    k.scenery.hills(w, h, '#ffffffc0', 4, 40, seed),
    k.scenery.hills(w, h, fill, 4, 44, seed) + d.at(0, 12),
    k.scenery.scatter(w, h - 80, d.circle(5, '#b9884050'), 260, seed) + d.at(0, 30),
  ]),

  sounds: { bns_popup_credits_snd: sound.win + sound.voiced('steelDrums') },
}
