#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/start_window.h"
#include "paper_practice/paper_practice_window.h"
#include "platform/window/window_definition.h"
#include "program_fixture.h"
#include "topic_practice/course_select_window.h"
#include "topic_practice/topic_practice_window.h"

namespace quorvane {
namespace {

using WindowDefinitionsTest = ProgramFixture;

// Each window looks up every control it uses when it is made, so making it resolves every name;
// a name its definition lacks is a fault of the program, which fails the test.
TEST_F(WindowDefinitionsTest, EveryDefinitionReadsAndEveryWindowFindsItsControls) {
  int definitions = 0;
  for (const auto& entry : std::filesystem::directory_iterator(PROGRAM_RESOURCES "/windows")) {
    if (entry.path().extension() != ".window") continue;
    ++definitions;
    platform::Result<platform::WindowDefinition> parsed =
        platform::ParseWindowDefinition(FileBytes(entry.path()));
    EXPECT_TRUE(parsed) << entry.path() << ": " << (parsed ? "" : parsed.Error().detail);
  }
  EXPECT_EQ(definitions, 4);
  StartWindow start;
  PaperPracticeWindow paper;
  CourseSelectWindow courses;
  TopicPracticeWindow topic;
}

}  // namespace
}  // namespace quorvane
