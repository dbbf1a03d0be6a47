/*
 * Checks which addresses count as web addresses and what is logged when one is not opened. The
 * first test runs a table through the check alone. The second calls the opener, which answers a
 * refused address with an error and, without a display, a good one with a plain log line.
 */
#include "engine/platform/open_url.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace {

TEST(OpenUrl, OnlyHttpAndHttpsAddressesCount) {
  const struct {
    const char* address;
    bool web;
  } cases[] = {
      {"https://example.org/estudio", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c#d", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"mailto:someone@example.org", false},
      {"/usr/bin/xterm", false},
      {"https://", false},
      {"https:///path", false},
      {"https:example.org", false},
      {" https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--help", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::IsWebAddress(c.address), c.web) << c.address;
}

TEST(OpenUrl, RefusesOtherAddressesAndOnlyLogsWithoutADisplay) {
  engine::Logger log;
  std::vector<std::string> infos;
  std::vector<std::string> errors;
  log.AddSink([&](engine::LogLevel level, const std::string& text) {
    (level == engine::LogLevel::Error ? errors : infos).push_back(text);
  });
  EXPECT_FALSE(engine::OpenUrl("file:///etc/passwd", log));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("file:///etc/passwd"), std::string::npos);
  EXPECT_TRUE(infos.empty());

  // The tests bring up no video device, as in a headless run.
  EXPECT_FALSE(engine::OpenUrl("https://example.org/estudio", log));
  // The count stays at 1: a missing display is logged as information, not as an error, though the
  // call still returns false.
  EXPECT_EQ(errors.size(), 1u);
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_NE(infos[0].find("https://example.org/estudio"), std::string::npos);
}

}  // namespace
