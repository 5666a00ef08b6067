// What the popups of the root scene share.
local c = import 'color.libsonnet';
local d = import 'draw.libsonnet';
local motion = import 'motion.libsonnet';
local s = import 'scene.libsonnet';
local ui = import 'ui.libsonnet';

// A popup is scaled until it is nearly as high as the stage, so a lower one is padded to this height.
local FULL_HEIGHT = 680;
local FRIEND = { w: 266, h: 92 };

{
  // The scene "main". Its children are laid out from (0, 0) to (w, h), and nothing may reach beyond that.
  main(type, w, h, children): s.item(type, 'main', [
    s.quad(null, w / 2, h / 2, w, FULL_HEIGHT, alpha=0) + s.untouchable,
    children,
  ]) { pivotX: w / 2, pivotY: h / 2 },

  // Turning rays, to stand behind a prize.
  shine(x, y, size, color=c.yellow):
    s.clip(null, x, y, motion.spin(ui.burst(size, color), 16, 360 / 14) + d.density(0.6), 20) + s.untouchable + { autoplay: true },
  moving(id, x, y, frames, fps=12): s.clip(id, x, y, frames, fps) + s.untouchable + { autoplay: true },

  // A checkbox at (x, y) with its caption on the right. The caption takes taps too.
  option(id, x, y, w, caption, toggled=true):
    local look(checked) = d.stack(w, 44, [ui.checkbox(40, checked) + d.at(22 - w / 2, 0)]);
    [
      s.toggle(id, x - 22 + w / 2, y, look(true), look(false), toggled),
      s.text(null, x + 4 + w / 2, y, w - 56, 34, caption, 21) + s.left,
    ],

  // A toggle that is lit while its page shows.
  tabLook(w, lit): ui.button(w, 58, if lit then c.blue else ['#5a2aa8', '#3b1585', '#2a0d66'], radius=16, rim=if lit then c.gold else '#7a55c4'),
  tab(id, x, y, w, caption): s.toggle(id, x, y, $.tabLook(w, true), $.tabLook(w, false)) {
    textBounds: s.rectangle(14, 8, w - 28, 40),
    textField: s.text(null, 0, 0, w, 40, caption, 22, style='soft') + s.corner,
  },

  searchBox(inputId, textId, x, y, w): [
    s.image(null, x, y, d.over(ui.well(w, 48, 24), ui.icon('magnifying-glass-tilted-left', 34) + d.at(28 - w / 2, 0))),
    s.text(textId, x + 18, y, w - 68, 34, '${search_friends}', 22, c.lilac, 'round', null) + s.left,
    { type: 'textinput', id: inputId, x: x + 52 - w / 2, y: y - 20, width: w - 68, height: 40, fontName: s.fonts.round, fontSize: 22, color: 'ffffff' },
  ],

  // Stands in for a player's picture.
  face(size): d.over(d.rect(size, size, c.blue, size / 6), d.art('bust-in-silhouette', size * 0.8)),

  // Three friends wide, in a tray.
  friendList(x, y, h):
    local w = 3 * FRIEND.w + 16, middle = FRIEND.h / 2 - 1;
    [
      s.image(null, x, y, ui.tray(w + 14, h + 16)),
      s.list('friend_list', x + 3, y, w, h, 2, tiled=true) {
        isSelectable: true,
        allowMultipleSelection: true,
        inviteFriendsRenderer: { children: [
          s.image('box_normal', FRIEND.w / 2, FRIEND.h / 2, ui.plate(FRIEND.w, FRIEND.h)),
          s.image('box_selected', FRIEND.w / 2, FRIEND.h / 2, ui.plate(FRIEND.w, FRIEND.h, c.green[1:])),
          s.loader('user_picture', 47, middle, $.face(70)),
          s.text('user_name', 152, middle, 120, 60, '', 21) + s.left,
          s.image('marker_box', 234, middle, ui.checkbox(34, false)),
          s.image('marker_box_selected', 234, middle, ui.checkbox(34, true)),
        ] },
      },
    ],

  // The picture of a post.
  shareIcon(subject): d.stack(200, 200, [d.rect(200, 200, c.night), ui.burst(260), ui.icon(subject, 150)]),
}
