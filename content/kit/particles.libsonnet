// Particle emitters. Change any setting with + { emitter+: { speed: 300 } }. An angle of 270 points up.
local c = import 'color.libsonnet';
local d = import 'draw.libsonnet';
local ui = import 'ui.libsonnet';

local ONE = 1, SOURCE_ALPHA = 770, ONE_MINUS_SOURCE_ALPHA = 771;
local rgba(value, alpha) = { red: value, green: value, blue: value, alpha: alpha };

{
  // Particles of `size` that live for `seconds`, at most `count` at a time, flying out in all directions.
  emitter(picture, count, seconds, size): {
    picture: picture,
    emitter: {
      emitterType: 0,
      duration: -1,
      maxParticles: count,
      particleLifeSpan: seconds,
      particleLifespanVariance: seconds / 4,
      sourcePosition: { x: 0, y: 0 },
      sourcePositionVariance: { x: 0, y: 0 },
      gravity: { x: 0, y: 0 },
      speed: 100,
      speedVariance: self.speed / 3,
      angle: 270,
      angleVariance: 180,
      radialAcceleration: 0,
      radialAccelVariance: 0,
      tangentialAcceleration: 0,
      tangentialAccelVariance: 0,
      startParticleSize: size,
      startParticleSizeVariance: size / 4,
      finishParticleSize: size,
      FinishParticleSizeVariance: 0,
      rotationStart: 0,
      rotationStartVariance: 180,
      rotationEnd: 0,
      rotationEndVariance: 360,
      startColor: rgba(1, 1),
      startColorVariance: rgba(0, 0),
      finishColor: rgba(1, 0),
      finishColorVariance: rgba(0, 0),
      maxRadius: 0,
      maxRadiusVariance: 0,
      minRadius: 0,
      rotatePerSecond: 0,
      rotatePerSecondVariance: 0,
      blendFuncSource: ONE,
      blendFuncDestination: ONE_MINUS_SOURCE_ALPHA,
    },
  },

  // Modifiers: particles start anywhere in w by h; they add their light to what is behind them.
  area(w, h): { emitter+: { sourcePositionVariance: { x: w / 2, y: h / 2 } } },
  glowing: { emitter+: { blendFuncSource: SOURCE_ALPHA, blendFuncDestination: ONE } },

  // Thrown up, and falling back.
  fountain(picture, count=50, size=44): $.emitter(picture, count, 1.8, size) + {
    emitter+: { speed: 560, speedVariance: 140, angleVariance: 32, gravity: { x: 0, y: 900 }, finishColor: rgba(1, 1) },
  },

  // Drifting down from a line `width` long: snow, leaves, petals.
  fall(picture, width=800, count=50, size=24, speed=110, seconds=6): $.emitter(picture, count, seconds, size) + $.area(width, 0) + {
    emitter+: { speed: speed, angle: 90, angleVariance: 18, finishColor: rgba(1, 0.5) },
  },

  coins: $.fountain(d.art('coin', 56)),
  coinRain(width=800): $.fall(d.art('coin', 56), width, 60, 44, 260, 2) + { emitter+: { gravity: { x: 0, y: 260 }, finishColor: rgba(1, 1) } },

  sparkles(w=120, h=120, color=c.yellow, count=24):
    $.emitter(ui.sparkle(48, color), count, 0.9, 34) + $.area(w, h) + { emitter+: { speed: 24, finishParticleSize: 6 } },

  stars: $.emitter(d.star(48, c.gold), 36, 0.9, 32) + { emitter+: { speed: 260, gravity: { x: 0, y: 200 }, finishParticleSize: 12 } },

  confetti(width=800): $.fall(d.stack(20, 20, [d.rect(18, 10, '#fff', 2)]), width, 120, 18, 170, 3.5) + {
    emitter+: {
      gravity: { x: 0, y: 30 },
      rotationEndVariance: 900,
      startColor: rgba(0.75, 1),
      startColorVariance: rgba(0.8, 0),
      finishColor: rgba(0.75, 0.7),
      finishColorVariance: rgba(0.8, 0),
    },
  },
}
