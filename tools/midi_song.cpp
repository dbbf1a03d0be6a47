/*
 * Turns notes written as text into MidiNote entries, and whole songs into the bytes of a Standard
 * MIDI File. Phrase works in beats; Bytes converts these to ticks, collects the events of each
 * part and hands them to Track, which sorts them and stores the time between neighbours. All
 * tracks end at the song's last tick, whatever their notes do.
 */
#include "tools/midi_song.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <tuple>

using namespace std::string_literals;

namespace {

// An eighth note is 240 ticks; the file header carries the same number.
constexpr int TicksPerBeat = 480;

int PitchOf(const std::string& name) {
  // Counted from C, because octave numbers change at C: A4 is 9 + 12 * 5 = 69 and F#5 is 6 + 12 *
  // 6 = 78.
  static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument(name);
  int pitch = semitones[name[0] - 'A'];
  std::size_t at = 1;
  if (at < name.size() && name[at] == '#') ++pitch, ++at;
  if (at < name.size() && name[at] == 'b') --pitch, ++at;
  // A name without an octave number makes stoi throw.
  return pitch + 12 * (std::stoi(name.substr(at)) + 1);
}

// Seven bits per byte, highest first, with the top bit set on all but the last: 480 becomes 83 60
// in hex, and 0 is a single zero byte.
void PutVariable(std::string& out, std::uint32_t value) {
  std::string bytes(1, static_cast<char>(value & 0x7f));
  while (value >>= 7) bytes.insert(bytes.begin(), static_cast<char>((value & 0x7f) | 0x80));
  out += bytes;
}

void PutBig(std::string& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

struct Event {
  std::uint32_t Tick;
  int Order;  // at the same tick: set-up first, then note offs, then note ons
  std::string Data;
};

std::string Chunk(const char* type, const std::string& body) {
  std::string out(type);
  // The length counts the body only, not the type or itself.
  PutBig(out, static_cast<std::uint32_t>(body.size()), 4);
  return out + body;
}

std::string Track(std::vector<Event> events, std::uint32_t end) {
  // Stable, so set-up events, which all share tick 0 and order 0, keep the order they were added
  // in. Note offs come before note ons so that a repeated pitch is not silenced as it starts.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return std::tie(a.Tick, a.Order) < std::tie(b.Tick, b.Order);
  });
  std::string body;
  std::uint32_t now = 0;
  for (const Event& event : events) {
    PutVariable(body, event.Tick - now);
    body += event.Data;
    now = event.Tick;
  }
  // The subtraction is unsigned, so no event may lie past the end; MidiSong::Bytes sees to that
  // for notes.
  PutVariable(body, end - now);
  // The s suffix keeps the closing zero byte, which a plain C string would lose.
  body += "\xff\x2f\x00"s;
  return Chunk("MTrk", body);
}

std::uint32_t Ticks(double beats) {
  return static_cast<std::uint32_t>(std::lround(beats * TicksPerBeat));
}

std::string Bytes3(int a, int b, int c) {
  return {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)};
}

}  // namespace

double MidiPart::Phrase(double beat, const std::string& notes, int velocity) {
  std::istringstream words(notes);
  std::string word;
  while (words >> word) {
    const auto colon = word.find(':');
    if (colon == std::string::npos) throw std::invalid_argument(word);
    const double length = std::stod(word.substr(colon + 1));
    const std::string name = word.substr(0, colon);
    // The note sounds for 92% of its length while the beat moves on by all of it: one beat sounds
    // for 442 ticks and the next note starts at 480.
    if (name != "r") Notes.push_back({beat, length * 0.92, PitchOf(name), velocity});
    beat += length;
  }
  return beat;
}

std::string MidiSong::Bytes() const {
  const std::uint32_t end = Ticks(Beats);
  std::string header;
  PutBig(header, 1, 2);
  // One more than the parts, for the tempo track that comes first.
  PutBig(header, static_cast<std::uint32_t>(Parts.size() + 1), 2);
  PutBig(header, TicksPerBeat, 2);
  std::string out = Chunk("MThd", header);

  std::string tempo = "\xff\x51\x03"s;
  // Microseconds per beat: 112 beats per minute gives 535714. The tempo must not be 0, and below 4
  // the value outgrows its three bytes.
  PutBig(tempo, 60000000u / BeatsPerMinute, 3);
  out += Track({{0, 0, tempo}, {0, 0, "\xff\x58\x04\x04\x02\x18\x08"s}}, end);

  for (const MidiPart& part : Parts) {
    // Status bytes hold the channel in their low four bits, so a larger number would alter the
    // kind of message.
    const int channel = part.Channel & 0x0f;
    std::string name = "\xff\x03"s;
    PutVariable(name, static_cast<std::uint32_t>(part.Name.size()));
    std::vector<Event> events = {
        {0, 0, name + part.Name},
        {0, 0, Bytes3(0xb0 | channel, 7, part.Volume)},
        {0, 0, Bytes3(0xb0 | channel, 10, part.Pan)},
        {0, 0, Bytes3(0xb0 | channel, 91, 40)},  // a little reverb
        {0, 0, std::string{static_cast<char>(0xc0 | channel), static_cast<char>(part.Program)}},
    };
    for (const MidiNote& note : part.Notes) {
      const std::uint32_t on = Ticks(note.Beat);
      // At least one tick long, even for a tiny length, but never past the end of the song.
      const std::uint32_t off = std::min(end, std::max(on + 1, Ticks(note.Beat + note.Length)));
      if (on >= end) continue;
      events.push_back({on, 2, Bytes3(0x90 | channel, note.Pitch, note.Velocity)});
      events.push_back({off, 1, Bytes3(0x80 | channel, note.Pitch, 0)});
    }
    out += Track(std::move(events), end);
  }
  return out;
}
