local k = import 'kit/kit.libsonnet';
local c = k.color, ui = k.ui, s = k.scene, dialog = k.dialog;

local W = 910, H = 680, MIDDLE = W / 2;

{
  scenes: [dialog.main('invitefriends-popup', W, H, [
    s.frame(W, H, '${invite_title}', 'close-button'),
    dialog.moving(null, 88, 128, k.motion.sway(ui.icon('love-letter', 76))),
    s.paragraph(null, 334, 128, 400, 60, '${invite_text}', 22) + s.left,
    dialog.searchBox('searchFriendsInput', 'searchFriendsText', 710, 128, 316),
    dialog.friendList(MIDDLE, 362, 374),
    dialog.option('select_button', 70, 606, 250, '${select_all}', toggled=false),
    s.paragraph('friendsSelectedText', MIDDLE - 10, 606, 260, 34, '0 Friend selected', 22, c.lilac),
    s.button('invite_button', 736, 606, 264, 76, '${invite_button}'),
  ])],
}
