#pragma once

namespace engine {

// How a shown video ended.
enum class VideoResult { Failed = 0, Skipped = 1, Finished = 2 };

}  // namespace engine
