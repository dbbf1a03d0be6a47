/*
 * Samples keyed tracks and finds the events that a stretch of play time passes. Sampling looks up
 * the last key at or before a time, then returns its value or blends it with the next key. Tracks
 * are sampled in clip time, which ClipTime derives from state time, while events are matched in
 * state time, so that repeats of a loop stay distinct.
 */
#include "engine/animation/animation_clip.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A runaway speed on a tiny looping clip must not stall the frame.
constexpr double MaximumLoopsPerStep = 1000;

}  // namespace

std::string AnimationTrack::Describe() const {
  std::string text = "\"" + path + "\" ";
  switch (property) {
    case TrackProperty::Active:
      return text + "active";
    case TrackProperty::Enabled:
      return text + componentType + ".enabled";
    case TrackProperty::Field:
      return text + componentType + "." + fieldName;
    case TrackProperty::Position:
      return text + "position";
  }
  return text;
}

std::size_t AnimationTrack::KeyAtOrBefore(double time) const {
  // Finds the first key later than the time and steps back one. With keys at 0, 1, 1 and 2, time 1
  // gives index 2, the later of the equal keys. A time before the first key gives index 0.
  const auto after = std::upper_bound(times.begin(), times.end(), time);
  return after == times.begin() ? 0 : static_cast<std::size_t>(after - times.begin()) - 1;
}

std::vector<float> AnimationTrack::SampleNumbers(double time) const {
  const std::size_t key = KeyAtOrBefore(time);
  // Outside the keyed range the nearest key holds, without extrapolation. Past this line the next
  // key exists and is later than this one, so the division below is never by zero.
  if (key + 1 >= times.size() || time <= times[key]) return numbers[key];
  const auto t = static_cast<float>((time - times[key]) / (times[key + 1] - times[key]));
  std::vector<float> blended = numbers[key];
  for (std::size_t i = 0; i < blended.size(); ++i) {
    // With 2 at time 0 and 10 at time 4, time 1 gives t = 0.25 and a value of 4.
    blended[i] += (numbers[key + 1][i] - blended[i]) * t;
  }
  return blended;
}

nlohmann::json AnimationTrack::Sample(double time) const {
  if (!interpolated) return values[KeyAtOrBefore(time)];
  const std::vector<float> blended = SampleNumbers(time);
  if (scalar) return blended[0];
  return nlohmann::json(blended);
}

bool AnimationTrack::SampleFlag(double time) const {
  return values[KeyAtOrBefore(time)].get<bool>();
}

Vector3 AnimationTrack::SamplePosition(double time) const {
  const std::vector<float> v = SampleNumbers(time);
  return {v[0], v[1], v[2]};
}

double AnimationClip::ClipTime(double stateTime) const {
  if (!loop) return std::min(stateTime, length);
  // In a clip of length 2, state time 5 stands at 1, and exactly 4 stands at 0 again.
  return std::fmod(stateTime, length);
}

void AnimationClip::ForEachEventPassed(double from, double to, bool includeFrom,
                                       const std::function<void(std::size_t)>& call) const {
  if (events.empty() || to < from) return;
  // The start is left out and the end included, so steps that share a boundary do not call an
  // event there twice.
  auto passed = [&](double at) { return (at > from || (includeFrom && at == from)) && at <= to; };
  if (!loop) {
    for (std::size_t i = 0; i < events.size(); ++i) {
      if (passed(events[i].time)) call(i);
    }
    return;
  }
  // An event at the very end of a loop belongs to the pass it ends.
  const double first = std::max(0.0, std::floor(from / length) - 1);
  // When the cap applies, events of the passes beyond it are not called.
  const double last = std::min(std::floor(to / length), first + MaximumLoopsPerStep);
  // For length 2, going from 3.5 to 6.2 tries passes 0 to 3. An event at 0.1 is called at 4.1 and
  // 6.1, and one at 2 at 4 and 6.
  for (double pass = first; pass <= last; ++pass) {
    for (std::size_t i = 0; i < events.size(); ++i) {
      if (passed(pass * length + events[i].time)) call(i);
    }
  }
}

}  // namespace engine
