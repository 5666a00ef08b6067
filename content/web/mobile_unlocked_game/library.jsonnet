// The web profile's popup for a newly unlocked game: the same popup under the web build's type name.
local popup = import 'mobile_unlocked_game/library.jsonnet';

popup { scenes: [scene { type: 'qevunlockedgame-popup' } for scene in super.scenes] }
