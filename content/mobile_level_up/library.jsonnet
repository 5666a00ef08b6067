local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, dialog = k.dialog;

local W = 700, H = 660, MIDDLE = W / 2, STAR_Y = 216;
local star = d.stack(240, 240, [
  d.star(216, c.gold, inner=0.56) + d.stroke('#b86a00', 4) + d.shadow(),
  d.star(176, ['#fff6c2', '#ffc22e'], inner=0.56),
]);

local reward(id, x, art, caption) = [
  s.image(null, x, 462, d.over(ui.tray(284, 88), ui.icon(art, 66) + d.at(-100, 0))),
  s.text(null, x + 34, 440, 196, 26, caption, 17, c.lilac, style=null),
  s.text(id, x + 34, 476, 196, 44, '0', 32),
];

{
  scenes: [dialog.main('levelup-popup', W, H, [
    s.frame(W, H, '${level_up_title}'),
    dialog.shine(MIDDLE, STAR_Y, 340),
    dialog.moving(null, MIDDLE - 210, STAR_Y + 10, k.motion.sway(ui.icon('party-popper', 130))) + s.pivoted + { scaleX: -1 },
    dialog.moving(null, MIDDLE + 210, STAR_Y + 10, k.motion.sway(ui.icon('party-popper', 130))),
    dialog.moving(null, MIDDLE, STAR_Y, k.motion.pulse(star, 12, 0.05)),
    s.text('level_text', MIDDLE, STAR_Y + 4, 110, 96, '2', 72),
    s.text(null, MIDDLE, 334, 500, 30, '${level_up_reward}', 22),
    s.amount('reward_text', MIDDLE, 378, 560, 66, '', 52),
    reward('specialbonus_text', MIDDLE - 150, 'alarm-clock', '${level_up_hourly}'),
    reward('megabonus_text', MIDDLE + 150, 'ferris-wheel', '${level_up_mega}'),
    dialog.option('share_button', 84, 574, 250, '${SHARE}'),
    s.button('collect_button', 492, 574, 300, 84, '${collect}'),
    s.particles(null, MIDDLE, 100, k.particles.confetti(560) + { emitter+: { maxParticles: 40, particleLifeSpan: 1.3 } }, autoplay=true),
  ])],
  sounds: { popup_levelup_snd: k.sound.levelUp },
  shareIcons: { share_levelup: dialog.shareIcon('glowing-star') },
}
