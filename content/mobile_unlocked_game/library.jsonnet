local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, dialog = k.dialog;

local W = 680, H = 670, MIDDLE = W / 2, ICON_Y = 296;
// The game's own picture, from the lobby, is stretched over this one.
local anyGame = ui.gameTile(318, 385, c.purple, 'Pellamor Dorere', 'slot-machine');

{
  scenes: [dialog.main('unlockedgame-popup', W, H, [
    s.frame(W, H, '${unlocked_title}', 'close_button'),
    dialog.shine(MIDDLE, ICON_Y + 20, 540),
    s.image('game_icon', MIDDLE, ICON_Y, anyGame),
    dialog.moving(null, MIDDLE - 228, ICON_Y + 20, k.motion.shake(ui.icon('unlocked', 120), 12, 6), 10),
    dialog.moving(null, MIDDLE + 228, ICON_Y + 20, k.motion.sway(ui.icon('old-key', 120))),
    s.particles(null, MIDDLE, ICON_Y, k.particles.sparkles(520, 340, count=14), autoplay=true),
    s.paragraph(null, MIDDLE, 514, 580, 38, '${unlocked_text}', 25),
    s.button('play_now_button', MIDDLE, 588, 340, 84, '${unlocked_play}'),
  ])],
  sounds: { popup_gameunlocked_snd: k.sound.fanfare },
}
