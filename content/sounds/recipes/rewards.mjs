// The prize wheel, the scratch card and the other mission games.

import {
  at, bell, glass, loop, marimba, melody, metal, mix, noise, random, repeat, room, thump, tone, wood,
} from '../synth.mjs';

const rub = (i) => noise(i % 2 ? [3200, 2000] : [2000, 3200], 0.2, { attack: 0.06, decay: 1, tremolo: 70 });
const whirr = () => noise(480, 0.3, { attack: 0.1, decay: 0.5, q: 7, tremolo: 40 });

export default {
  wheel_tick: { peak: -13, make: () => mix(wood(880, 0.05), at(0, noise(3000, 0.015), 0.4)) },
  wheel_spin: {
    make: () => room(mix(at(0, noise([250, 1600, 900], 0.9, { attack: 0.3, decay: 2 }), 0.5),
      melody(marimba, 0.07, 'C4 E4 G4 A4 C5 E5 G5 A5 C6'))),
  },
  scratch: { peak: -19, make: () => loop(0.6, repeat(4, 0.15, rub)) },
  scratch_reveal: {
    make: () => room(mix(at(0, noise([1500, 5000], 0.25, { attack: 0.12 }), 0.3),
      at(0.1, melody(glass, 0.06, 'D6 F#6 A6 D7')))),
  },
  spinner_spin: { peak: -16, make: () => loop(0.8, repeat(8, 0.1, whirr)) },
  code_digit: { peak: -15, make: () => mix(tone(740, 0.08), at(0, tone(1110, 0.08), 0.5)) },
  code_open: {
    make: () => mix(repeat(3, 0.07, () => wood(random(900, 1200))), at(0.25, thump(130)),
      at(0.25, metal(620, 0.25), 0.5), at(0.4, melody(bell, 0.09, 'A5 E6'), 0.8)),
  },
};
