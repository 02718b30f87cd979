// The axe game. Each kind of hit comes in three pitches, drawn at random so that a run does not drone.

import {
  HOLLOW, at, bell, glass, marimba, melody, metal, mix, noise, random, scatter, thump, tone, wood,
} from '../synth.mjs';

const HITS = {
  wall: (tune) => mix(metal(760 * tune, 0.3), at(0, noise(2600, 0.05), 0.6), at(0, thump(120, 0.1), 0.5)),
  wood: (tune) => mix(wood(240 * tune, 0.16), thump(110 * tune, 0.14), at(0, noise(1300, 0.05), 0.6)),
  target: (tune) => mix(wood(420 * tune, 0.1), at(0, scatter(4, 0.1, () => noise(random(1400, 3000), 0.04))),
    at(0.03, bell(1050 * tune, 0.3), 0.6)),
  danger: (tune) => mix(noise([900 * tune, 110], 0.5), thump(75 * tune, 0.4),
    at(0, tone([260 * tune, 130], 0.35, { harmonics: HOLLOW, tremolo: 25 }), 0.6)),
};

const hitVariants = Object.entries(HITS).flatMap(([kind, hit]) =>
  [1, 0.89, 1.12].map((tune, i) => [`axe_${kind}_${i}`, { peak: -8, make: () => hit(tune) }]));

export default {
  ...Object.fromEntries(hitVariants),
  axe_throw: {
    peak: -12,
    make: () => noise([450, 1300, 500], 0.45, { attack: 0.06, decay: 2, tremolo: 11 }),
  },
  axe_coin: { peak: -12, make: () => melody(glass, 0.05, 'G6 D7') },
  axe_mouse: {
    peak: -11,
    make: () => mix(noise([1300, 350], 0.14), at(0.03, tone([1900, 2600, 1200], 0.22, { decay: 2 }), 0.6)),
  },
  axe_lose: { make: () => mix(melody(marimba, 0.14, 'E5 C5 B4 G#4'), at(0.6, marimba('E4', 0.6))) },
};
