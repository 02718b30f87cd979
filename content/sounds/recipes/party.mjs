// The bottle games, and the mouse that runs across the menu.

import {
  WARM, at, glass, loop, marimba, melody, mix, noise, repeat, room, thump, tone,
} from '../synth.mjs';

// Longer than its step, so that the turns overlap into one continuous roll.
const turn = (i) => mix(noise([620, 1050, 620], 0.36, { attack: 0.14, decay: 1, q: 6 }),
  at(0.05, glass(i % 2 ? 1480 : 1320, 0.14), 0.3));
const drone = () => tone('D3', 1.9, { attack: 0.8, decay: 2, harmonics: WARM });
const squeak = (pitch) => tone([pitch, pitch * 1.35, pitch * 1.1], 0.08, { attack: 0.01, decay: 1 });

export default {
  bottle_spin: { peak: -13, make: () => loop(1.2, repeat(6, 0.2, turn)) },
  wait: {
    peak: -16,
    make: () => loop(4.8, room(mix(
      melody(marimba, 0.3, 'D4 A4 . A4 Bb4 . A4 . D4 A4 . A4 G4 . Ep4 .'),
      at(0, repeat(4, 1.2, () => mix(thump(80), at(0.3, thump(72), 0.6))), 0.6),
      at(0, repeat(4, 1.2, drone), 0.5)))),
  },
  mouse_squeak: { peak: -16, make: () => repeat(3, 0.11, (i) => squeak(2000 + 130 * i)) },
  mouse_catch: {
    make: () => mix(thump(160, 0.14), at(0, noise([1500, 400], 0.15), 0.6), at(0.07, squeak(2200), 0.45)),
  },
};
