import { RATE } from './synth.mjs';

const HEADER_SIZE = 44;

/** A clip as a 16-bit mono WAV file with the plain 44-byte header. */
export function encodeWav(clip) {
  const dataSize = clip.length * 2;
  const file = Buffer.alloc(HEADER_SIZE + dataSize);
  file.write('RIFF', 0);
  file.writeUInt32LE(file.length - 8, 4);
  file.write('WAVEfmt ', 8);
  file.writeUInt32LE(16, 16); // size of the format chunk
  file.writeUInt16LE(1, 20); // PCM
  file.writeUInt16LE(1, 22); // channels
  file.writeUInt32LE(RATE, 24);
  file.writeUInt32LE(RATE * 2, 28); // bytes per second
  file.writeUInt16LE(2, 32); // bytes per frame
  file.writeUInt16LE(16, 34); // bits per sample
  file.write('data', 36);
  file.writeUInt32LE(dataSize, 40);
  for (let i = 0; i < clip.length; i++) file.writeInt16LE(Math.round(clip[i] * 32767), HEADER_SIZE + 2 * i);
  return file;
}
