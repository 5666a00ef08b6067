local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, dialog = k.dialog;

local W = 910, H = 680, MIDDLE = W / 2;
local TAB = { y: 128, w: 300, send: MIDDLE - 154, collect: MIDDLE + 154 };

// Waiting gifts bring up the collect screen without moving the tabs' marks, so each screen paints both tabs itself.
local tabFaces(lit) = [
  [
    s.image(null, TAB[tab[0]], TAB.y, dialog.tabLook(TAB.w, tab[0] == lit)) + s.untouchable,
    s.text(null, TAB[tab[0]], TAB.y - 1, TAB.w - 28, 40, tab[1], 22, style='soft'),
  ]
  for tab in [['send', '${gifts_send_tab}'], ['collect', '${gifts_collect_tab}']]
];
local tab(id, x) = s.toggle(id, x, TAB.y, dialog.tabLook(TAB.w, true), dialog.tabLook(TAB.w, false));

local gift(id, x, fill, subject, caption) =
  local card = ui.bulbFrame(330, 390, fill, [
    d.stack(330, 390, [ui.rays(560, '#ffffff38'), ui.halo(260) + d.alpha(0.7), subject]) + d.at(0, -44),
  ]);
  s.pictureButton(id, x, 432, card) {
    textBounds: s.rectangle(28, 288, 274, 66),
    textField: s.heading(null, 0, 0, 274, 66, caption, 46) + s.corner,
  };

local optionScreen = s.group('option_screen', [
  tabFaces('send'),
  s.paragraph(null, MIDDLE, 196, 780, 40, '${gifts_choose}', 26),
  gift('coins_button', MIDDLE - 190, c.jungle, k.props.coins(240, 4), '${gifts_coins}'),
  gift('fs_button', MIDDLE + 190, c.ice, ui.icon('slot-machine', 220), '${gifts_freespins}'),
  s.particles(null, MIDDLE, 390, k.particles.sparkles(640, 240, count=10), autoplay=true),
]);

local sendScreen = s.group('send_gift_screen', [
  dialog.tab('app_friends_tab', 414, TAB.y, 250, '${gifts_app_friends}'),
  dialog.tab('all_friends_tab', 163, TAB.y, 250, '${gifts_all_friends}'),
  dialog.searchBox('search_friends_input', 'search_friends_text', 710, TAB.y - 1, 316),
  dialog.friendList(MIDDLE, 362, 374),
  dialog.option('select_button', 70, 606, 250, '${select_all}', toggled=false),
  s.button('send_button', 736, 606, 264, 76, '${SEND}', icon=ui.icon('wrapped-gift', 52)),
]) + s.hidden;

local ROW = { w: 800, h: 88, middle: 43 };
local request = [
  s.image(null, ROW.w / 2, ROW.h / 2, ui.plate(ROW.w, ROW.h)),
  s.image(null, 50, ROW.middle, ui.well(70, 70, 12)),
  // The row sizes its picture to 41, which this enlarges.
  s.loader('user_picture', 50, ROW.middle, dialog.face(41)) + s.pivoted + { scaleX: 1.5, scaleY: 1.5 },
  s.text('user_name', 340, 28, 480, 32, '', 24) + s.left,
  s.paragraph('gift_name', 340, 59, 480, 28, '', 19, c.cream) + s.left,
  s.button('collect_button', 690, ROW.middle + 1, 190, 64, '${collect}'),
];

local collectScreen = s.group('collect_gift_screen', [
  tabFaces('collect'),
  s.image(null, MIDDLE, 404, ui.tray(828, 468)),
  s.list('collect_list', MIDDLE + 5, 404, ROW.w + 10, 448, 2) { collectGiftRenderer: { children: request } },
  s.group('info_text', [
    s.image(null, MIDDLE, 350, d.over(ui.halo(280) + d.alpha(0.4), ui.icon('open-mailbox-with-lowered-flag', 200))),
    s.paragraph(null, MIDDLE, 520, 640, 90, '${gifts_none}', 27),
  ]) + s.hidden,
]) + s.hidden;

{
  scenes: [dialog.main('gifts-popup', W, H, [
    s.frame(W, H, '${gifts_title}', 'close-button'),
    tab('collect_gift_tab', TAB.collect),
    tab('send_gift_tab', TAB.send),
    optionScreen,
    sendScreen,
    collectScreen,
  ])],
  sounds: { open_popup_snd: k.sound.sparkle, gift_received_snd: k.sound.coins },
}
