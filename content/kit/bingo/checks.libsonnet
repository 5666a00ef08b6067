// What the bingo template asks of a hall before it builds one: each complaint says what to write, and where.
local KINDS = import 'bonus_kinds.json';
local TABLES = {
  en: import '../../../src/core/data/texts/en.json',
  pt: import '../../../src/core/data/texts/pt.json',
  es: import '../../../src/core/data/texts/es.json',
};
local TEXTS = 'src/core/data/texts/';

// The theme's keys that have no default, with what to write for each.
local REQUIRED = [
  ['name', "name: 'FOLDER', the hall's library name, which is its folder's"],
  ['math', "math: importstr 'math.json'"],
  ['backdrop', 'backdrop: a drawing of 1920 x 954, such as bonus.backdrop(FILL, [...]) or k.scenery.backdrop(1920, 954, FILL)'],
  ['logo', "logo: d.stack(204, 96, [...]), the hall's name as a picture"],
  ['emblem', "emblem: 'CLIP ART', shown on a card that is off (pellamor-pack --search WORD finds the names)"],
  ['music', "music: k.music.loop(STYLE, CHORDS, TUNE), the loop of the help"],
];

local quoted(names) = std.join(', ', ["'" + name + "'" for name in names]);
local fold(lists) = std.foldl(function(all, list) all + list, lists, []);
local flat(list) = std.flattenArrays([if std.type(item) == 'array' then flat(item) else [item] for item in list]);

// Every ${key} that the texts of the items name. Only their texts, their labels' and their children's are looked at:
// the pictures within are large, and hold no text that the app shows.
local keysInText(text) = [
  local rest = text[start + 2:], end = std.findSubstr('}', rest);
  if std.length(end) > 0 then rest[:end[0]] else ''
  for start in std.findSubstr('${', text)
];
local keysIn(value) =
  if std.type(value) == 'array' then fold([keysIn(item) for item in value])
  else if std.type(value) == 'object' then
    (if std.type(std.get(value, 'text')) == 'string' then keysInText(value.text) else []) +
    keysIn(std.get(value, 'textField')) + keysIn(std.get(value, 'children'))
  else [];

{
  // The theme's keys that are missing, as one complaint, or null.
  missingKeys(given):
    local missing = [key for key in REQUIRED if !std.objectHas(given, key[0])];
    if missing == [] then null
    else "the theme given to bingo.game({...}) has no '" + std.join("', '", [key[0] for key in missing]) + "': add " +
         std.join('; ', [key[1] for key in missing]),

  // The name and the folder disagree: the app downloads the library by its folder's name. `folder` is the library's
  // folder in the project ('' when it is not a library, as for a drawing).
  wrongName(name, folder):
    local parts = std.split(folder, '/'), own = parts[std.length(parts) - 1];
    if !std.startsWith(folder, 'content/') || name == own then null
    else "bingo.game({ name: '" + name + "' }) is not the name of its folder, " + folder +
         "/: write name: '" + own + "' (the lobby, the map and the catalogue know the hall by that name)",

  // Each bonus scene is of an item type that replays its pattern's bonus, and the library has every sound that the
  // type plays, in the right category.
  bonusScenes(theme, math, sounds, music):
    local bonuses = { [pattern.name]: pattern.bonus for pattern in math.patterns if std.objectHas(pattern, 'bonus') };
    local scenes = [scene for scene in flat(fold([std.get(part, 'scenes', []) for part in theme.parts]))
                    if std.type(scene) == 'object' && std.objectHas(KINDS, std.get(scene, 'type', ''))];
    local complaints = fold([
      local kind = KINDS[scene.type], id = std.get(scene, 'id', '');
      local lackSounds = [sound for sound in kind.sounds if !std.objectHas(sounds, sound)];
      local lackMusic = [tune for tune in kind.music if !std.objectHas(music, tune)];
      local type = if std.objectHas(bonuses, id) then std.get(bonuses[id], 'type', '') else null;
      [
        if type != null && !std.member(kind.types, type) then
          "the bonus scene '" + id + "' is a " + scene.type + ', which replays ' + quoted(kind.types) +
          " rounds, but its pattern's bonus is of the type '" + type + "': give the scene one of the item types of " +
          "that type (docs/content.md, Bingo bonus kinds), or the pattern another bonus",
        if lackSounds != [] then
          "the bonus scene '" + id + "' (" + scene.type + ') plays sounds that the hall lacks: add ' +
          std.join(', ', [sound + ': k.sound.EFFECT' for sound in lackSounds]) + ' (one of the kit\'s effects, such as k.sound.coins) to the `sounds` of a part, as the bonus.libsonnet of its scene',
        if lackMusic != [] then
          "the bonus scene '" + id + "' (" + scene.type + ') plays music that the hall lacks: add ' +
          std.join(', ', [tune + ': k.music.loop(...)' for tune in lackMusic]) + ' to the `music` of a part, as the bonus.libsonnet of its scene',
      ]
      for scene in scenes
    ]);
    local all = [complaint for complaint in complaints if complaint != null];
    if all == [] then null else std.join('\n  ', all),

  // The text keys that a hall needs and the tables lack. `extra` is more of the theme's values that may name texts.
  texts(theme, math, extra):
    local library = theme.name, patterns = math.patterns;
    local needed = [[pattern.name, 'a line of the paytable'] for pattern in patterns] + [
      [library + '_' + std.asciiLower(patterns[0].name), 'the post that shares a ' + patterns[0].name],
      [library + '_jackpot', 'the post that shares the jackpot'],
    ] + [
      [library + '_' + pattern.name, 'the post that shares that bonus']
      for pattern in patterns
      if std.objectHas(pattern, 'bonus')
    ] + [[key, 'a text of its scenes'] for key in keysIn(extra)];
    local place(entry) = entry[0] + ' ' + entry[2];
    local lacking = std.uniq(std.sort([
      [key[0], key[1], language]
      for key in needed
      for language in std.objectFields(TABLES)
      if key[0] != '' && !std.objectHas(TABLES[language], key[0])
    ], place), place);
    local keys = std.uniq(std.sort([entry[0] for entry in lacking]));
    local tablesOf(key) = std.join(', ', [TEXTS + entry[2] + '.json' for entry in lacking if entry[0] == key]);
    if keys == [] then null
    else 'the text tables lack keys that the hall needs: add' + std.join('', [
      '\n    "' + key + '": "...",  // ' + [entry[1] for entry in lacking if entry[0] == key][0] + ', in ' + tablesOf(key)
      for key in keys
    ]),
}
