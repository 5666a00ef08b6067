// The popups before and after a bonus or free spins. Each is a scene of its own, named by its screen's `introPopup` or
// `endPopup`. `colors` are the theme's; `icon` is a drawing of about 150, or the name of clip art.
local k = import '../kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene;

local W = 600, H = 460, X = W / 2;
// An intro's icon sits higher, so that three lines of a longer language still clear the button.
local ICON_Y = 180, INTRO_ICON_Y = 166, INTRO_TEXT_Y = 290, INTRO_TEXT_H = 100;

local popup(id, colors, heading, icon, iconX, children, iconY=ICON_Y) = s.group(id, [
  s.frame(W, H, heading, fill=colors.popup, ribbon=colors.ribbon),
  s.image(null, iconX, iconY, ui.burst(230)),
  s.image(null, iconX, iconY, if std.type(icon) == 'string' then ui.icon(icon, 150) else icon),
  s.particles(null, X, iconY + 10, k.particles.sparkles(W - 140, 170, count=14), autoplay=true),
  children,
]);

local button(label) = s.button('button', X, H - 72, 260, 76, label);

{
  // `text` tells how the game is played.
  intro(id, colors, icon, text, heading='${slot_bonus_game}', children=[]): popup(id, colors, heading, icon, X, [
    s.paragraph(null, X, INTRO_TEXT_Y, W - 100, INTRO_TEXT_H, text, 24),
    button('${slot_start}'),
    children,
  ], INTRO_ICON_Y),

  // The win goes into the field `amountId`; `amountText` is its `${key}` where the code fills one.
  end(id, colors, icon, amountId, amountText='0', caption=null, children=[]): popup(id, colors, '${slot_well_done}', icon, 150, [
    s.text(null, 390, 128, 310, 40, '${slot_you_won}', 28),
    s.image(null, 390, 190, ui.well(300, 76, 24)),
    s.amount(amountId, 390, 190, 280, 70, amountText, 54),
    caption,
    s.checkbox('share_button', 170, 314),
    s.paragraph(null, 345, 314, 290, 36, '${slot_share}') + s.left,
    button('${collect}'),
    children,
  ]),

  freespinIntro(colors, icon, text): popup('popup_fs', colors, '${slot_well_done}', icon, 170, [
    s.amount('fs_total', 390, 160, 260, 110, size=100),
    s.text(null, 390, 228, 280, 44, '${slot_free_spins}', 34),
    s.paragraph(null, X, 304, W - 100, 70, text),
    button('${slot_start}'),
  ]),

  freespinEnd(colors, icon):
    $.end('popup_fs_win', colors, icon, 'fs_total', '${slot_amount}', s.paragraph('fs_counter', 390, 252, 310, 36, '${slot_spins_played}', 24)),
}
