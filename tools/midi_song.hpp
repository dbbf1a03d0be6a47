#pragma once

#include <string>
#include <vector>

// A song as note data, written out as a Standard MIDI File (format 1, one track per part).
struct MidiNote {
  double Beat = 0;
  double Length = 1;  // beats
  int Pitch = 60;     // MIDI note number, middle C is 60
  int Velocity = 90;
};

struct MidiPart {
  std::string Name;
  int Channel = 0;  // 9 is the General MIDI drum kit
  int Program = 0;  // General MIDI instrument, counted from 0
  int Volume = 100;
  int Pan = 64;
  std::vector<MidiNote> Notes;

  // Appends notes one after another from `beat`, written as "C5:1 E5:0.5 r:0.5 G#4:2"
  // (name, sharp or flat, octave, then length in beats; "r" rests). Returns the beat after.
  double Phrase(double beat, const std::string& notes, int velocity = 90);
};

struct MidiSong {
  int BeatsPerMinute = 120;
  double Beats = 16;  // the loop length: the file ends exactly there
  std::vector<MidiPart> Parts;

  std::string Bytes() const;
};
