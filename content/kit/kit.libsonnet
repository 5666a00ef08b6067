// What every library is written with. docs/content.md is the guide.
{
  color: import 'color.libsonnet',
  draw: import 'draw.libsonnet',
  ui: import 'ui.libsonnet',
  props: import 'props.libsonnet',
  scenery: import 'scenery.libsonnet',
  motion: import 'motion.libsonnet',
  scene: import 'scene.libsonnet',
  dialog: import 'dialog.libsonnet',
  particles: import 'particles.libsonnet',
  sound: import 'sound.libsonnet',
  music: import 'music.libsonnet',
}
