// The ball shooter. Hits repeat many times a second, so they are the quietest.

import { HOLLOW, at, bell, melody, metal, mix, noise, room, thump, tone, wood } from '../synth.mjs';

const blip = (note) => tone(note, 0.11, { harmonics: HOLLOW, decay: 3 });

export default {
  shooter_button: { peak: -16, make: () => tone([500, 760], 0.07, { harmonics: HOLLOW }) },
  shooter_item: { peak: -12, make: () => melody(blip, 0.045, 'D5 A5 E6') },
  shooter_hit: { peak: -17, make: () => mix(wood(640, 0.05), at(0, noise(2000, 0.03), 0.5)) },
  shooter_explode: { make: () => mix(thump(115, 0.25), noise([1800, 220], 0.33)) },
  shooter_game_over: {
    make: () => room(mix(noise([1000, 90], 0.7), thump(70, 0.5),
      at(0.25, melody(blip, 0.14, 'G4 Eb4 C4 G3'), 0.7))),
  },
  shooter_tick: { peak: -16, make: () => tone(1700, 0.03, { attack: 0.002 }) },
  shooter_unlock: { make: () => room(mix(metal(900, 0.1), at(0.1, melody(bell, 0.07, 'Eb5 Bb5 Eb6 G6')))) },
};
