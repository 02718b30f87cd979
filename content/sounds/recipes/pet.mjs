// The clan pet: eight answers to a tap, and feeding.

import { at, glass, mix, noise, random, repeat, scatter, tone, voice } from '../synth.mjs';

const ANSWERS = {
  chirp: () => voice('ui', [520, 900], 0.2),
  giggle: () => repeat(4, 0.09, (i) => voice('i', [880 - 50 * i, 760 - 50 * i], 0.07)),
  boing: () => tone([180, 430, 520], 0.45, { vibrato: 0.2, vibratoRate: 16, decay: 3 }),
  mew: () => voice('iau', [620, 820, 540], 0.42),
  purr: () => voice('uo', [170, 215, 180], 0.55, { tremolo: 24, attack: 0.06 }),
  whee: () => voice('uii', [430, 800, 1100], 0.5, { vibrato: 0.02, vibratoRate: 10 }),
  hiccup: () => mix(voice('e', [380, 850], 0.07), at(0.2, voice('e', [440, 1000], 0.07))),
  yoohoo: () => mix(voice('iu', [700, 790], 0.17), at(0.2, voice('u', [640, 590], 0.28))),
};

const crunch = () => mix(noise(random(1200, 2000), 0.07), at(0.02, voice('au', [330, 260], 0.11), 0.7));

export default {
  ...Object.fromEntries(Object.values(ANSWERS).map((make, i) => [`pet_${i}`, { peak: -12, make }])),
  pet_eat: {
    make: () => mix(repeat(3, 0.17, crunch), at(0, scatter(4, 0.3, () => glass(random(2200, 3200))), 0.25),
      at(0.56, tone([340, 150, 420], 0.16, { decay: 1 }), 0.7)),
  },
  pet_mouth: { peak: -13, make: () => voice('oaa', [340, 450, 480], 0.35, { attack: 0.05 }) },
  pet_no: { peak: -12, make: () => repeat(2, 0.2, (i) => voice('eu', [380 - 80 * i, 340 - 80 * i], 0.15)) },
};
