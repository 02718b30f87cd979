// The prize wheel, the scratch card and the other mission games.

import { at, loop, marimba, melody, mix, noise, repeat, room, wood } from '../synth.mjs';

const rub = (i) => noise(i % 2 ? [3200, 2000] : [2000, 3200], 0.2, { attack: 0.06, decay: 1, tremolo: 70 });

export default {
  wheel_tick: { peak: -13, make: () => mix(wood(880, 0.05), at(0, noise(3000, 0.015), 0.4)) },
  wheel_spin: {
    make: () => room(mix(at(0, noise([250, 1600, 900], 0.9, { attack: 0.3, decay: 2 }), 0.5),
      melody(marimba, 0.07, 'C4 E4 G4 A4 C5 E5 G5 A5 C6'))),
  },
  scratch: { peak: -19, make: () => loop(0.6, repeat(4, 0.15, rub)) },
};
