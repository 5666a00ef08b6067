// The profile pictures of the sandbox's people, who are listed in src/server/data/game-data.json.
local k = import 'kit/kit.libsonnet';
local c = k.color, d = k.draw;

local size = 128;

local portrait(face, ground) = d.stack(size, size, [
  d.rect(size, size, [c.lighter(ground), ground]),
  // Low enough for shoulders to meet the bottom edge.
  d.art(face, 120) + d.at(0, 9) + d.shadow(),
]);

{
  shareIcons: {
    friend_alex: portrait('person-medium-skin-tone', '#f5a623'),

    friend_beatriz: portrait('woman-medium-skin-tone-curly-hair', '#ec4f9d'),
    friend_carlos: portrait('man-medium-skin-tone-beard', '#2f9be8'),
    friend_dana: portrait('old-woman-medium-dark-skin-tone', '#9a5cf0'),
    friend_emeka: portrait('man-dark-skin-tone', '#f7c531'),
    friend_freya: portrait('woman-light-skin-tone-blond-hair', '#19b5a5'),
    friend_gus: portrait('old-man-light-skin-tone', '#ef5b4c'),
    friend_hana: portrait('woman-light-skin-tone', '#63c446'),
    friend_imran: portrait('man-medium-dark-skin-tone-curly-hair', '#5c7cf5'),

    friend_ivy: portrait('woman-medium-light-skin-tone', '#ff8a3d'),
    friend_jonas: portrait('man-light-skin-tone-blond-hair', '#3d6fe0'),
    friend_kiara: portrait('woman-medium-dark-skin-tone', '#22c0dd'),
    friend_leo: portrait('man-medium-light-skin-tone-curly-hair', '#36b56a'),
    friend_maya: portrait('woman-dark-skin-tone-curly-hair', '#ff7a9c'),
    friend_nico: portrait('man-medium-light-skin-tone-bald', '#b45ae0'),
    friend_olga: portrait('woman-light-skin-tone-red-hair', '#4aa8f0'),
    friend_pedro: portrait('man-medium-skin-tone', '#a3cc33'),
  },
}
