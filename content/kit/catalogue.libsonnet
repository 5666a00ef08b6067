// The server's catalogue of games, which the lobby's icons and the map's stops follow. A game's id is its place in
// the catalogue, so new games go at its end.
local FILE = 'src/server/data/game-data.json';
local quoted(name) = "'" + name + "'";

{
  // The library of a game: its name in lower case, with an underscore for each run of blanks.
  library(name): std.join('_', [word for word in std.split(std.asciiLower(name), ' ') if word != '']),

  // The catalogue's games as `{ name, type, library }`, in its order.
  games(data=import '../../src/server/data/game-data.json'):
    [{ name: game.name, type: game.type, library: $.library(game.name) } for game in data.games],

  // True when `listed` (library names) has every game; otherwise an error that tells the author to add `entry(game)`
  // to `where`. The error is shown at the line of the check, in the file to edit.
  covers(listed, what, where, entry, games=$.games()):
    local missing = [game for game in games if !std.member(listed, game.library)];
    std.length(missing) == 0 || error std.join('\n  ', [
      'no ' + what + ' for ' + quoted(game.name) + ', a game of ' + FILE + ': add ' + entry(game) + ' to ' + where
      for game in missing
    ]),

  // True when every game has a library in content/; otherwise an error at the game's line of the catalogue, since the
  // app would find nothing to download. `text` is the catalogue as written, for that line.
  stocked(games=$.games(), text=importstr '../../src/server/data/game-data.json'):
    local lines = std.split(text, '\n');
    local lineOf(game) = [i + 1 for i in std.range(0, std.length(lines) - 1) if std.length(std.findSubstr('"' + game.name + '"', lines[i])) > 0];
    local place(game) = FILE + std.join('', [':' + line for line in lineOf(game)][:1]);
    local missing = [game for game in games if std.native('hasFile')('content/' + game.library + '/library.jsonnet') == 0];
    std.length(missing) == 0 || error std.join('\n  ', [
      place(game) + ': the game ' + quoted(game.name) + ' has no library: make content/' + game.library + '/library.jsonnet' +
      (if game.type == 'bingo' then " (a bingo hall's begins bingo.game({ name: '" + game.library + "', ... }))" else '') +
      ', or take the game out of the catalogue'
      for game in missing
    ]),

  // True when `stops` (library names) begin with the games in the catalogue's order; otherwise an error as above.
  follows(stops, what, where, entry, games=$.games()):
    local wrong = [i for i in std.range(0, std.length(games) - 1) if i >= std.length(stops) || stops[i] != games[i].library];
    std.length(wrong) == 0 || (
      local i = wrong[0], game = games[i];
      error if i < std.length(stops) then
        what + ' ' + (i + 1) + ' is for ' + quoted(stops[i]) + ', but game ' + (i + 1) + ' of ' + FILE + ' is ' +
        quoted(game.name) + ': ' + where + ' follow the catalogue, one for each game in its order'
      else
        'no ' + what + ' for ' + quoted(game.name) + ', game ' + (i + 1) + ' of ' + FILE + ': add ' + entry(game) +
        ' to ' + where + (if i > 0 then ', after ' + quoted(stops[i - 1]) else '')
    ),
}
