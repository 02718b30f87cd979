// Sounds that many screens share.

import {
  BRASS, WARM, at, bell, glass, marimba, melody, metal, mix, noise, random, room, santur, scatter,
  thump, tone,
} from '../synth.mjs';

const horn = (note, length = 0.16) => tone(note, length, { harmonics: BRASS, attack: 0.02, decay: 2 });
const sigh = (note) => tone(note, 0.34, { harmonics: WARM, attack: 0.02, decay: 2 });

export default {
  click: { peak: -17, make: () => tone([880, 560], 0.05, { decay: 5, attack: 0.002 }) },
  special: { make: () => room(mix(tone([400, 900], 0.09), at(0.05, melody(glass, 0.05, 'A5 E6 A6'), 0.7))) },
  pop: { peak: -11, make: () => tone([280, 950], 0.08, { decay: 3 }) },
  whoosh: { peak: -13, make: () => noise([350, 1900, 700], 0.35, { attack: 0.16, decay: 2 }) },
  correct: { make: () => melody(bell, 0.1, 'G5 D6') },
  coin: { peak: -12, make: () => mix(at(0, metal(1560, 0.08), 0.5), at(0.045, glass('C7', 0.25))) },
  reward: {
    make: () => room(mix(melody(bell, 0.07, 'F5 A5 C6 G6'),
      at(0.25, scatter(7, 0.45, () => glass(random(2000, 3200), 0.2)), 0.4))),
  },
  win: {
    peak: -7,
    make: () => room(mix(melody(santur, 0.1, 'D5 G5 A5 B5 . A5 D6'), at(0.6, santur('G4'), 0.7),
      at(0.6, santur('B5'), 0.5), at(0.6, thump(110), 0.6))),
  },
  lose: {
    peak: -11,
    make: () => mix(melody(sigh, 0.2, 'A4 F4 Ep4'),
      at(0.62, tone(['D4', 'C#4'], 0.6, { harmonics: WARM, attack: 0.02, decay: 3, vibrato: 0.012 }))),
  },
  level_up: {
    peak: -7,
    make: () => room(mix(melody(horn, 0.11, 'F4 Bb4 C5 D5'),
      ...['F5', 'D5', 'Bb4'].map((note) => at(0.48, horn(note, 0.65), 0.5)),
      at(0.5, melody(marimba, 0.07, 'Bb5 D6 F6 Bb6'), 0.5))),
  },
  blocked: { peak: -11, make: () => room(mix(thump(95, 0.4), at(0.02, metal(210, 0.7), 0.6))) },
};
