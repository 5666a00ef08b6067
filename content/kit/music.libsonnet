// Background loops. A style is a band that accompanies any chords; a game brings its chords and its melody:
//   k.music.loop('calypso', 'C F G C', 'e5 g5 . e5 c5:4 | f5 a5 . f5 c5:4 | d5 g5 . f5 d5:2 b4:2 | c5:6 .:2')
// A word of the melody is an eighth note, so a bar holds eight of them (six in 'jig' and 'waltz'). A style's `fill` is
// four sixteenths of its drums that lead from the last beat of the loop into its first, so that it runs on where it
// starts again rather than drawing breath there.
local sound = import 'sound.libsonnet';

local track = sound.track;
local bass(instrument, notes, volume=0.7) = track(instrument, notes, volume, transpose=-24);
local chords(instrument, notes, volume=0.45) = track(instrument, notes, volume, pan=-0.35);
local arpeggio(instrument, notes, volume=0.35, transpose=0) = track(instrument, notes, volume, transpose=transpose, pan=0.4);
local drums(notes, volume=0.45, step=0.5) = track('drums', notes, volume, step);
// The beats of a chord progression: one bar to a symbol, or as many as its ':' says.
local beatsOf(chords, bar) = std.foldl(
  function(sum, word) sum + (
    if word == '' || word == '|' then 0
    else local parts = std.split(word, ':'); bar * (if std.length(parts) > 1 then std.parseJson(parts[1]) else 1)
  ),
  std.split(std.strReplace(chords, '\n', ' '), ' '),
  0
);
local FILL_VOLUME = 0.45;
// A cymbal played backwards swells up to the first beat from this long before it, and the drums' fill leads into it.
local SWELL_SECONDS = 1.35;
local SWELL_VOLUME = 0.6;
local swell(beats, tempo) =
  local length = SWELL_SECONDS * tempo / 60;
  if beats > length + 1 then [track('reverseCymbal', '.:' + (beats - length) + ' c4:' + length, SWELL_VOLUME, step=1) + { gate: 1 }] else [];
// A tune that ends in a rest holds its last note through it instead, so that the note still sounds when the loop
// starts again.
local heldToTheEnd(melody) =
  local words = std.filter(function(word) word != '', std.split(std.strReplace(melody, '\n', ' '), ' '));
  local isRest(word) = word == '.' || std.startsWith(word, '.:');
  local lastNote = std.foldl(function(last, index) if isRest(words[index]) || words[index] == '|' then last else index, std.range(0, std.length(words) - 1), -1);
  if lastNote < 0 then melody
  else std.join(' ', words[:lastNote + 1] + [if isRest(word) then '-' + std.lstripChars(word, '.') else word for word in words[lastNote + 1:]]);

{
  styles: {
    lounge: { tempo: 116, swing: 0.3, fill: 'snare? snare? snare snare+ride', lead: 'vibraphone', band: [
      bass('uprightBass', '1:2 3:2 5:2 3:2'),
      chords('electricPiano', 'x:2 . x? .:4'),
      drums('ride:2 ride+pedal ride? ride:2 ride+pedal ride?', 0.35),
    ] },
    swing: { tempo: 144, swing: 0.33, fill: 'snare? snare snare snare+kick!', lead: 'mutedTrumpet', band: [
      bass('uprightBass', '1:2 3:2 5:2 6:2'),
      chords('piano', '. x .:2 x:2 . x?', 0.55),
      drums('ride+kick?:2 ride+snare? ride? ride+kick?:2 ride+snare? ride?', 0.4),
    ] },
    calypso: { tempo: 116, fill: 'bongo lowbongo conga lowconga!', lead: 'steelDrums', band: [
      bass('bass', '1:3 5:3 3:2'),
      chords('guitar', '. x . x . x x? x'),
      arpeggio('marimba', '1 . 5 8 . 5 3 .'),
      drums('kick+maracas maracas? bongo+maracas lowconga kick+maracas maracas? conga+maracas conga?'),
    ] },
    reggae: { tempo: 138, swing: 0.25, fill: 'hightom tom lowtom lowtom!', lead: 'steelDrums', band: [
      bass('bass', '1:2 . 1 3 5:2 .'),
      chords('cleanGuitar', '.:2 x . .:2 x x?'),
      drums('hat hat? hat hat? kick+rim hat? hat hat?'),
    ] },
    samba: { tempo: 112, fill: 'surdo? agogo lowagogo surdo!', lead: 'trumpet', band: [
      bass('bass', '1:1.5 1:0.5 5:1.5 5:0.5'),
      chords('guitar', 'x x:0.5 x x x x:0.5 x x x'),
      drums('surdo? shaker? shaker? shaker surdo shaker? shaker? shaker', 0.55, 0.25),
      drums('agogo . agogo . lowagogo lowagogo . agogo . agogo . lowagogo lowagogo . lowagogo .', 0.18, 0.25),
    ] },
    jungle: { tempo: 108, fill: 'bongo lowbongo conga lowconga!', lead: 'panFlute', band: [
      bass('uprightBass', '1:3 1 5:2 . 5'),
      arpeggio('kalimba', '1 5 8 5 10 8 5 8', 0.45),
      chords('marimba', '. x .:2 x . x .', 0.35),
      drums('lowconga+shaker shaker? conga bongo? lowconga+shaker conga? bongo lowbongo'),
    ] },
    winter: { tempo: 112, fill: 'sleigh? sleigh sleigh sleigh!', lead: 'celesta', band: [
      bass('pizzicato', '8:4 5:4'),
      chords('strings', 'x?:8', 0.35),
      arpeggio('harp', '1 5 8 10 12 10 8 5', 0.4),
      drums('sleigh sleigh?', 0.25),
    ] },
    gallop: { tempo: 132, fill: 'snare? snare snare snare!', lead: 'trumpet', band: [
      bass('tuba', '8 . 5 .'),
      chords('banjo', '. x'),
      drums('lowblock . block? block?', 0.35, 0.25),
      drums('kick snare?', 0.4, 1),
    ] },
    march: { tempo: 120, fill: 'snare snare snare snare!', lead: 'brass', band: [
      bass('tuba', '8 . 5 .'),
      chords('horn', '. x', 0.4),
      drums('kick+snare . snare? snare? snare . snare? . kick+snare . snare? snare? snare snare? snare? snare?', 0.4, 0.25),
    ] },
    jig: { tempo: 168, bar: 3, fill: 'tom? tom lowtom lowtom!', lead: 'fiddle', band: [
      bass('uprightBass', '1:3 5:3'),
      chords('steelGuitar', 'x:2 x? x:2 x?', 0.4),
      drums('lowtom . tom? lowtom+tambourine tom? tom?', 0.35),
    ] },
    waltz: { tempo: 150, bar: 3, fill: 'triangle? triangle triangle+tambourine triangle+tambourine!', lead: 'accordion', band: [
      bass('uprightBass', '1:6'),
      chords('pizzicato', '.:2 x:2 x?:2'),
    ] },
    spooky: { tempo: 100, swing: 0.2, fill: 'lowtom? lowtom lowtom lowtom!', lead: 'harpsichord', band: [
      bass('pizzicato', '8:2 5:2 8:2 5 5?'),
      chords('churchOrgan', 'x?:8', 0.22),
      arpeggio('xylophone', '.:2 8 . .:2 10 8?', 0.25, 12),
      drums('lowtom?:2 block?:2 lowtom?:2 block? lowblock?', 0.35),
    ] },
    surf: { tempo: 148, fill: 'snare snare tom lowtom!', lead: 'cleanGuitar', band: [
      bass('bass', '1 1 3 3 5 5 6 5'),
      chords('rockOrgan', 'x:3 x .:4', 0.3),
      drums('kick+ride ride? snare+ride snare kick+ride ride? snare+ride ride?', 0.45),
    ] },
    disco: { tempo: 122, fill: 'clap? clap snare snare!', lead: 'brass', band: [
      bass('slapBass', '1 8'),
      chords('electricPiano', 'x:2 . x . x .:2'),
      arpeggio('strings', '12?:8', 0.25),
      drums('kick openhat? kick+clap openhat?'),
    ] },
    suspense: { tempo: 126, fill: 'hightom tom lowtom lowtom!', lead: 'vibraphone', band: [
      bass('pizzicato', '8 8? 8? 8 8? 8? 8 5'),
      chords('tremoloStrings', 'x?:8', 0.35),
      drums('kick+hat hat? hat? kick hat? hat? rim hat?', 0.4),
    ] },
  },

  // `chords` holds one symbol a bar ('G:0.5' for half a bar). The melody repeats to fill them, and may be null.
  // `style` is a name from above or an object like them; more parts are added with + { tracks+: [...] }.
  loop(style, chords, melody=null, lead=null, tempo=null):
    local given = { bar: 4, swing: 0 } + (if std.type(style) == 'string' then $.styles[style] else style);
    {
      loop: true,
      level: -5,
      reverb: 0.4,
      chords: chords,
      bar: given.bar,
      swing: given.swing,
      tempo: if tempo == null then given.tempo else tempo,
      local beats = beatsOf(chords, given.bar),
      // Late, so that a loop made faster or slower still swells up to its start.
      tracks: (if melody == null then [] else [track(if lead == null then given.lead else lead, heldToTheEnd(melody))]) + given.band + (
        if 'fill' in given && beats > 1 then [drums('.:' + (beats - 1) * 4 + ' ' + given.fill, FILL_VOLUME, 0.25)] else []
      ) + swell(beats, self.tempo),
    },
}
