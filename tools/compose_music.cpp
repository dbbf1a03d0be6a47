// Writes the game's music as MIDI files: compose-music [FOLDER] (default data/audio/music).
// The notes live here so that the tracks can be changed and written again.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/midi_song.hpp"

namespace {

// General MIDI instruments, counted from 0.
enum Program {
  MusicBox = 10,
  Marimba = 12,
  Xylophone = 13,
  NylonGuitar = 24,
  AcousticBass = 32,
  FingerBass = 33,
  Pizzicato = 45,
  Whistle = 78,
  WarmPad = 89,
  SteelDrums = 114,
  BirdTweet = 123,
};
// Note numbers from the General MIDI percussion map: on the drum channel the pitch picks the
// instrument instead of a tone.
enum Drum { Kick = 36, Clap = 39, Snare = 38, ClosedHat = 42, Tambourine = 54, Shaker = 70 };
// Channel 10 when counted from 1, which General MIDI sets aside for percussion.
constexpr int DrumChannel = 9;

// Volume and pan are MIDI controller values from 0 to 127; a pan of 64 is the centre, lower is
// left and higher is right.
MidiPart Part(std::string name, int channel, int program, int volume, int pan = 64) {
  MidiPart part;
  part.Name = std::move(name);
  part.Channel = channel;
  part.Program = program;
  part.Volume = volume;
  part.Pan = pan;
  return part;
}

// The beats fix the length of every track: MidiSong::Bytes cuts notes that run past them and skips
// notes that start there or later.
MidiSong Song(int beatsPerMinute, double beats) {
  MidiSong song;
  song.BeatsPerMinute = beatsPerMinute;
  song.Beats = beats;
  return song;
}

struct Chord {
  int Root;  // MIDI note of the chord's root in the bass octave
  bool Minor;
};

// Root, third and fifth a couple of octaves above the bass.
std::vector<int> Triad(Chord chord, int octaves = 2) {
  // C major on 48 gives 72, 76, 79; A minor on 45 gives 69, 72, 76.
  const int root = chord.Root + 12 * octaves;
  return {root, root + (chord.Minor ? 3 : 4), root + 7};
}

// One chord per bar: the bass on beats 1 and 3 with a walk up to the fifth.
void Bass(MidiPart& part, const std::vector<Chord>& chords, int velocity) {
  double beat = 0;
  for (Chord chord : chords) {
    // For a chord on 48 at velocity 92 the bar plays 48, then 55 two beats in at 82, then the
    // octave 60 on the last beat at 77.
    part.Notes.push_back({beat, 1.5, chord.Root, velocity});
    part.Notes.push_back({beat + 2, 1, chord.Root + 7, velocity - 10});
    part.Notes.push_back({beat + 3, 1, chord.Root + 12, velocity - 15});
    beat += 4;
  }
}

// Bouncy off-beat chords, two per bar.
void OffBeats(MidiPart& part, const std::vector<Chord>& chords, int velocity) {
  double beat = 0;
  for (Chord chord : chords) {
    // Offsets count from 0, so these are the second and fourth beats, where Bass and the kick
    // leave room.
    for (double at : {1.0, 3.0}) {
      for (int pitch : Triad(chord)) part.Notes.push_back({beat + at, 0.5, pitch, velocity});
    }
    beat += 4;
  }
}

// Broken chords in eighths.
void Arpeggio(MidiPart& part, const std::vector<Chord>& chords, int velocity) {
  double beat = 0;
  for (Chord chord : chords) {
    const std::vector<int> triad = Triad(chord);
    // Indexes into the triad: a chord on 48 runs 72 76 79 76 72 79 76 79.
    const int pattern[] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int step = 0; step < 8; ++step) {
      // Taken away from the velocity, so the eighths between the beats are the softer ones: 70 on
      // the beat, 58 off it.
      const int accent = step % 2 ? 12 : 0;
      part.Notes.push_back({beat + step * 0.5, 0.5, triad[pattern[step]], velocity - accent});
    }
    beat += 4;
  }
}

// Adds one bar of four beats starting at the given beat. A fill swaps the last clap for a snare
// and adds two more hits, so snares at 3, 3.5 and 3.75 lead into the next bar.
void DrumBar(MidiPart& drums, double beat, bool fill) {
  drums.Notes.push_back({beat, 0.5, Kick, 96});
  drums.Notes.push_back({beat + 2, 0.5, Kick, 88});
  drums.Notes.push_back({beat + 1, 0.5, Clap, 70});
  drums.Notes.push_back({beat + 3, 0.5, fill ? Snare : Clap, 74});
  for (int step = 0; step < 8; ++step) {
    drums.Notes.push_back({beat + step * 0.5, 0.25, Shaker, step % 2 ? 50 : 64});
  }
  if (fill) {
    drums.Notes.push_back({beat + 3.5, 0.25, Snare, 64});
    drums.Notes.push_back({beat + 3.75, 0.25, Snare, 72});
  }
}

MidiPart Drums(int bars, int volume) {
  MidiPart drums = Part("Drums", DrumChannel, 0, volume);
  // Every fourth bar is a fill; with 16 bars these are 3, 7, 11 and 15, counted from 0.
  for (int bar = 0; bar < bars; ++bar) DrumBar(drums, bar * 4.0, bar % 4 == 3);
  return drums;
}

// C major, light and bouncy: marimba over nylon guitar, bass and a soft kit.
MidiSong MenuMusic() {
  const Chord C{48, false}, Am{45, true}, F{41, false}, G{43, false}, Dm{38, true};
  // Sixteen chords at four beats each fill the 64 beats of the song; a change to one number needs
  // the other changed too, along with the bar count given to Drums.
  const std::vector<Chord> chords = {C, Am, F, G, C, Am, Dm, G, F, G, C, Am, F, G, C, C};
  MidiSong song = Song(112, 64);

  // Each part has a channel of its own, because the instrument, volume and pan that
  // MidiSong::Bytes sends apply to a whole channel.
  MidiPart melody = Part("Marimba", 0, Marimba, 110);
  double beat = 0;
  // Each string lasts 8 beats, two bars, and starts where the previous one ended. Lengths within a
  // string must keep adding up to 8, or all later phrases drift away from the chords.
  beat = melody.Phrase(beat, "E5:1 G5:0.5 E5:0.5 C5:1 E5:1 A5:1 G5:0.5 E5:0.5 C5:2");
  beat = melody.Phrase(beat, "F5:1 A5:0.5 F5:0.5 C6:1 A5:1 G5:1 B5:0.5 D6:0.5 G5:2");
  beat = melody.Phrase(beat, "E5:1 G5:0.5 E5:0.5 C5:1 E5:1 A5:1 C6:0.5 A5:0.5 E5:2");
  beat = melody.Phrase(beat, "D5:1 F5:0.5 A5:0.5 D6:1 C6:1 B5:1 A5:0.5 B5:0.5 G5:2");
  beat = melody.Phrase(beat, "A5:0.5 G5:0.5 F5:0.5 A5:0.5 C6:2 B5:0.5 A5:0.5 G5:0.5 B5:0.5 D6:2");
  beat = melody.Phrase(beat, "C6:1 G5:1 E5:1 G5:1 A5:1 E5:0.5 G5:0.5 A5:2");
  beat = melody.Phrase(beat, "F5:1 A5:1 C6:1 A5:1 G5:1 F5:0.5 E5:0.5 D5:2");
  melody.Phrase(beat, "C5:0.5 E5:0.5 G5:0.5 C6:0.5 E6:2 C6:2 r:2");

  MidiPart guitar = Part("Guitar", 1, NylonGuitar, 80, 40);
  Arpeggio(guitar, chords, 70);
  MidiPart bass = Part("Bass", 2, AcousticBass, 100);
  Bass(bass, chords, 92);
  MidiPart strings = Part("Pizzicato", 3, Pizzicato, 70, 88);
  OffBeats(strings, chords, 64);

  song.Parts = {melody, guitar, bass, strings, Drums(16, 75)};
  return song;
}

// A slow, warm bed under the menus: long pad chords, a music box now and then, birds far off.
// In C major like the menu music, without a beat, so the two sound well together.
MidiSong MenuAmbience() {
  // At 60 beats per minute the 32 beats last 32 seconds, four chords of 8 beats.
  MidiSong song = Song(60, 32);
  MidiPart pad = Part("Pad", 0, WarmPad, 70);
  const std::vector<std::vector<int>> chords = {
      {48, 55, 64, 71}, {41, 57, 60, 64}, {45, 52, 60, 67}, {43, 55, 62, 71}};
  double beat = 0;
  for (const auto& chord : chords) {
    // Slightly shorter than the 8 beats between chords, so a pitch shared by neighbouring chords
    // is released before it is struck again.
    for (int pitch : chord) pad.Notes.push_back({beat, 7.8, pitch, 60});
    beat += 8;
  }
  MidiPart box = Part("Music box", 1, MusicBox, 60, 90);
  // One short figure for each chord, 8 beats apiece with the rests, 32 in all.
  box.Phrase(0, "r:2 G6:1 E6:1 r:4 r:2 A6:1 F6:1 r:4 r:2 E6:1 C6:1 r:4 r:2 D6:1 B5:1 G5:2 r:2", 50);
  MidiPart birds = Part("Birds", 2, BirdTweet, 40, 20);
  // The calls fall at beats 5, 16, 23.5 and 24; the rests carry the phrase to beat 32.
  birds.Phrase(0, "r:5 C7:0.5 r:10.5 E7:0.5 r:7 D7:0.5 C7:0.5 r:7.5", 45);
  song.Parts = {pad, box, birds};
  return song;
}

// G major, quicker: steel drums and a whistle over bass and a busier kit.
MidiSong LevelMusic() {
  const Chord G{43, false}, Em{40, true}, C{36, false}, D{38, false}, Bm{35, true};
  const std::vector<Chord> chords = {G, Em, C, D, G, Em, C, D, C, D, Bm, Em, C, D, G, G};
  MidiSong song = Song(132, 64);

  MidiPart lead = Part("Steel drums", 0, SteelDrums, 105);
  double beat = 0;
  beat = lead.Phrase(beat, "G5:0.5 B5:0.5 D6:1 B5:0.5 G5:0.5 E5:1 G5:1 B5:0.5 A5:0.5 G5:2");
  beat = lead.Phrase(beat, "C6:0.5 B5:0.5 A5:1 E5:1 r:0.5 D5:0.5 F#5:1 A5:1 D6:2");
  beat = lead.Phrase(beat, "G5:0.5 B5:0.5 D6:1 B5:0.5 G5:0.5 E5:1 G5:1 B5:0.5 A5:0.5 G5:2");
  beat = lead.Phrase(beat, "E5:0.5 G5:0.5 C6:1 E6:1 r:0.5 D6:0.5 C6:1 A5:1 D6:2");
  MidiPart whistle = Part("Whistle", 4, Whistle, 80, 80);
  // The whistle takes over at beat 32, where the lead stops, and plays for 16 beats. The returned
  // beat, 48, is where the lead comes back in, so changing the whistle's length moves the rest of
  // the melody.
  const double bridge =
      whistle.Phrase(beat, "E6:2 D6:1 C6:1 F#6:2 E6:1 D6:1 D6:2 C#6:1 B5:1 E6:3 r:1", 80);
  beat = lead.Phrase(bridge, "C6:0.5 B5:0.5 A5:0.5 G5:0.5 E5:1 G5:1 A5:0.5 B5:0.5 C6:1 D6:2");
  lead.Phrase(beat, "B5:0.5 D6:0.5 G6:1 D6:0.5 B5:0.5 G5:1 G5:0.5 A5:0.5 B5:0.5 D6:0.5 G6:2");

  MidiPart xylophone = Part("Xylophone", 1, Xylophone, 70, 36);
  OffBeats(xylophone, chords, 62);
  MidiPart bass = Part("Bass", 2, FingerBass, 105);
  Bass(bass, chords, 96);
  MidiPart guitar = Part("Guitar", 3, NylonGuitar, 65, 96);
  Arpeggio(guitar, chords, 60);

  MidiPart drums = Drums(16, 85);
  // Hi-hat eighths over all 64 beats, on top of the shaker that DrumBar already plays at the same
  // moments.
  for (int step = 0; step < 128; ++step) {
    drums.Notes.push_back({step * 0.5, 0.25, ClosedHat, step % 2 ? 44 : 58});
  }
  // On the last beat of every other bar, starting with the first; the fills sit in the bars
  // between, so the two never meet.
  for (int bar = 0; bar < 16; bar += 2) drums.Notes.push_back({bar * 4.0 + 3, 0.5, Tambourine, 60});

  song.Parts = {lead, whistle, xylophone, bass, guitar, drums};
  return song;
}

bool Write(const std::filesystem::path& file, const MidiSong& song) {
  // Binary mode matters because on Windows text mode would expand each byte of value 10 into two
  // and spoil the file.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const std::string bytes = song.Bytes();
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A stream that failed to open stays failed through the write, so this check covers that case as
  // well.
  if (!out) {
    std::cerr << file.string() << ": cannot write\n";
    return false;
  }
  std::cout << file.string() << ": " << bytes.size() << " bytes\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : "data/audio/music";
  std::error_code error;
  // The error is not examined: if the folder is missing afterwards, each Write fails to open its
  // file and reports it.
  std::filesystem::create_directories(folder, error);
  bool written = Write(folder / "menu_music.mid", MenuMusic());
  // Write stands to the left of &&, so an earlier failure does not keep this file from being
  // written, yet still decides the exit code.
  written = Write(folder / "menu_ambience.mid", MenuAmbience()) && written;
  written = Write(folder / "level_music.mid", LevelMusic()) && written;
  return written ? 0 : 1;
}
