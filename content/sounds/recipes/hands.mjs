// Rock-paper-scissors.

import { HOLLOW, at, bell, marimba, melody, mix, thump, tone } from '../synth.mjs';

export default {
  rps_win: { make: () => mix(melody(marimba, 0.06, 'E5 A5'), at(0.12, bell('C#6', 0.3))) },
  rps_draw: { peak: -11, make: () => melody((note) => marimba(note, 0.2), 0.13, 'D5 D5') },
  rps_lose: {
    peak: -11,
    make: () => mix(thump(120), tone([330, 165], 0.38, { harmonics: HOLLOW, decay: 2 })),
  },
};
