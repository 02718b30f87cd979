// Chat rooms: messages, the supporter's entry and the sixteen reactions.

import {
  BRASS, HOLLOW, at, bell, gain, glass, marimba, melody, mix, noise, random, repeat, room, santur, scatter,
  thump, tone, voice, wood,
} from '../synth.mjs';

const clap = () => noise(random(1100, 1900), 0.07, { attack: 0.002, decay: 7 });
const honk = (pitch) => tone([pitch * 0.85, pitch, pitch], 0.16, { harmonics: BRASS, decay: 1 });

const REACTIONS = {
  laugh: () => repeat(6, 0.13, (i) => gain(voice('a', [440 - 22 * i, 370 - 22 * i], 0.1), 1 - 0.09 * i)),
  love: () => room(mix(melody(bell, 0.08, 'E5 G#5 B5 D#6'), at(0.1, voice('uo', [420, 620, 540], 0.6), 0.5))),
  anger: () => voice('uao', [105, 140, 95], 0.65, { tremolo: 28, attack: 0.06 }),
  cry: () => repeat(2, 0.45, (i) => voice('uae', [420, 540 - 40 * i, 340], 0.42, { vibrato: 0.04 })),
  applause: () => room(scatter(24, 1, clap)),
  kiss: () => mix(at(0, voice('u', [260, 330], 0.16), 0.4), at(0.17, tone([1100, 2900], 0.06)),
    at(0.17, noise([2000, 4200], 0.09, { q: 5 }), 0.6)),
  fire: () => mix(noise([200, 750, 300], 0.9, { attack: 0.2, decay: 2 }),
    at(0.1, scatter(12, 0.75, () => noise(random(2000, 4000), 0.015, { attack: 0.002 })), 0.5)),
  party: () => mix(thump(220, 0.1), clap(),
    at(0.08, tone([420, 590, 600, 610], 0.45, { harmonics: BRASS, tremolo: 35, decay: 1 }), 0.6),
    at(0.2, scatter(7, 0.5, () => glass(random(1800, 3000), 0.2)), 0.4)),
  like: () => mix(melody(marimba, 0.09, 'C5 G5'), at(0.18, bell('E6'), 0.7)),
  dislike: () => voice('ou', [210, 190, 135], 0.6, { attack: 0.05 }),
  scream: () => voice('a', [520, 940, 900, 700], 0.65, { vibrato: 0.035, vibratoRate: 13 }),
  snore: () => mix(voice('o', [68, 88], 0.6, { tremolo: 22, attack: 0.25 }),
    at(0.68, tone([1250, 750], 0.5, { attack: 0.1, decay: 2 }), 0.3)),
  think: () => mix(voice('u', [200, 170, 175, 260], 0.55), at(0.6, marimba('A5'), 0.5)),
  heartbreak: () => mix(thump(85), at(0.18, thump(75)), at(0.42, wood(1700), 0.6),
    at(0.46, melody(glass, 0.12, 'E6 C6 A5'), 0.6)),
  clown: () => mix(honk(440), at(0.2, honk(350)),
    at(0.4, tone([220, 620], 0.35, { vibrato: 0.15, vibratoRate: 18 }), 0.7)),
  ghost: () => room(tone([330, 540, 470, 290], 1.1,
    { harmonics: HOLLOW, attack: 0.25, decay: 1.5, vibrato: 0.03 }), 0.35),
};

export default {
  chat_send: { peak: -16, make: () => tone([520, 700, 1250], 0.11, { attack: 0.01, decay: 3 }) },
  chat_receive: { peak: -16, make: () => melody((note) => marimba(note, 0.18), 0.07, 'B5 G5') },
  supporter_entry: {
    make: () => room(mix(melody(santur, 0.055, 'D4 F#4 A4 D5 F#5 A5'), at(0.42, bell('D6', 0.9)),
      at(0.42, thump(100), 0.7))),
  },
  // Sustained voices sound louder than struck notes at the same peak.
  ...Object.fromEntries(Object.values(REACTIONS).map((make, i) => [`emoji_${i}`, { peak: -11, make }])),
};
