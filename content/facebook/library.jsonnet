// The prompts to connect with Facebook, and to merge a guest account.
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw, ui = k.ui, s = k.scene, dialog = k.dialog;

local W = 800, H = 590, MIDDLE = W / 2;
local frame(heading) = s.frame(W, H, heading, ribbon=c.blue);
local connect = [
  s.button('connect_button', 510, 496, 400, 80, '${facebook_connect}', c.blue, 26, ui.icon('busts-in-silhouette', 54) + d.tint('#fff')),
  s.button('later_button', 192, 496, 204, 68, '${facebook_later}', c.purple, 24),
];

local perk(x, art, caption) = [
  s.image(null, x, 322, d.over(ui.tray(212, 214, 20), [ui.halo(150) + d.alpha(0.55) + d.at(0, -34), ui.icon(art, 116) + d.at(0, -36)])),
  s.paragraph(null, x, 386, 192, 66, caption, 21),
];
local perks = [
  perk(MIDDLE - 226, 'wrapped-gift', '${facebook_perk_gifts}'),
  perk(MIDDLE, 'trophy', '${facebook_perk_share}'),
  perk(MIDDLE + 226, 'money-bag', '${facebook_perk_progress}'),
  s.particles(null, MIDDLE, 280, k.particles.sparkles(640, 130, count=8), autoplay=true),
];

local welcome = s.group('welcome', [
  frame('${facebook_welcome}'),
  s.image(null, MIDDLE, 130, ui.title('Pellamor Dorere', 62)),
  s.paragraph(null, MIDDLE, 186, 680, 36, '${facebook_welcome_text}', 24),
  perks,
  connect,
]);

local beSocial = s.group('be_social', [
  frame('${facebook_social}'),
  s.paragraph(null, MIDDLE, 150, 660, 84, '${facebook_social_text}', 27),
  perks,
  connect,
]);

local account(x, art, caption) = [
  s.image(null, x, 278, d.over(ui.tray(212, 160, 20), ui.icon(art, 100) + d.at(0, -20))),
  s.text(null, x, 332, 190, 32, caption, 22),
];

local merge = s.group('merge', [
  frame('${facebook_merge}'),
  s.paragraph(null, MIDDLE, 142, 680, 84, '${facebook_merge_text}', 24),
  account(MIDDLE - 200, 'mobile-phone', '${facebook_guest}'),
  dialog.shine(MIDDLE, 278, 200),
  s.image(null, MIDDLE, 278, ui.icon('handshake', 130)),
  account(MIDDLE + 200, 'people-hugging', 'FACEBOOK'),
  s.button('merge_button', MIDDLE, 416, 440, 80, '${facebook_merge_button}', size=29),
  s.button('use_guest_button', MIDDLE - 168, 506, 320, 64, '${facebook_use_guest}', c.purple, 21),
  s.button('use_facebook_button', MIDDLE + 168, 506, 320, 64, '${facebook_use_facebook}', c.blue, 21),
]);

{ scenes: [dialog.main('facebook-popup', W, H, [welcome, beSocial, merge])] }
