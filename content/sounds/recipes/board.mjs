// The tournament's board and its map.

import { at, marimba, mix, noise, tone, wood } from '../synth.mjs';

export default {
  board_swipe: { peak: -17, make: () => noise([700, 1700], 0.14, { attack: 0.05, decay: 2 }) },
  board_merge: { peak: -11, make: () => mix(tone([330, 700], 0.06), at(0.04, marimba('A5', 0.22), 0.8)) },
  board_step: {
    peak: -11,
    make: () => mix(wood(330, 0.1),
      at(0.02, tone([620, 260, 400], 0.25, { vibrato: 0.04, vibratoRate: 20 }))),
  },
};
