// The sounds that a slot's code asks for by name, in the theme's voice.
local sound = import '../sound.libsonnet';

local once = { loop: false };

function(theme)
  local voiced = sound.voiced(theme.voice), scatters = std.get(theme.math.base_game, 'scatter_prizes', []);
  local isHigh(name) = std.get(theme.symbols[name], 'motion') != null;
  {
    sounds: {
      general: sound.spin,
      spin_reel_loop: sound.reels,
      spin_reel_loop_up: sound.reels + sound.transposed(7) + sound.faster(1.3),
      spin_reel_up: sound.anticipation,
      spin_antecipation: sound.whoosh,
      spin_stop: sound.reelStop,
      pop_intro: sound.bonus,
      pop_intro_snd: sound.bonus,
      popup_credits_won: sound.coins,
      popup_credits_won_snd: sound.coins + sound.louder(-6),
      fs_end_theme_snd: sound.bigWin,
      fs_end_theme_fx_snd: sound.applause + sound.louder(-4),
      fs_retrigger_sparkles_snd: sound.sparkle,
      fs_retrigger_update_spin_number_snd: sound.ding,
    } + {
      // Each further scatter of a spin rings higher.
      ['spin_' + symbol + 'event_' + event]: sound.scatter + sound.transposed(2 * event)
      for symbol in scatters
      for event in std.range(0, 3)
    } + {
      [name]: std.get(theme.symbols[name], 'sound', if std.member(scatters, name) then sound.fanfare else (if isHigh(name) then sound.win else sound.smallWin) + voiced)
      for name in theme.math.symbols
    } + {
      ['expanding_' + name]: sound.levelUp
      for name in theme.math.symbols
      if std.get(theme.symbols[name], 'expands', false)
    },

    music: {
      spin_theme_1: theme.spinMusic[0] + once,
      spin_theme_2: theme.spinMusic[1] + once,
      freespins_loop: theme.music,
      // Sparkles over a soft chord that is held across the seam, so that the loop never falls silent.
      freespins_fx_loop: sound.effect([
        sound.track('drums', '.:3 triangle? .:7 shaker? .:4'),
        sound.track('pad', 'c5+g5:16', 0.6) + { gate: 1 },
      ], 100) + sound.looping + { level: -24 },
      help_loop_snd: theme.music + sound.voiced('vibraphone') + sound.faster(0.85) + sound.louder(-3),
    },
  }
