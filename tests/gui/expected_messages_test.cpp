// The messages the program keeps off standard error (the runtime's application object is made by
// this test program's main, without an OpenGL integration): the window system's own message that
// it has no OpenGL, and nothing else; none of the page engine's.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <string>

namespace platform {
namespace {

TEST(ExpectedMessages, OnlyTheWindowSystemsMessageOfNoOpenGlIsHeldBack) {
  ASSERT_EQ(qgetenv("QT_XCB_GL_INTEGRATION"), "none");
  struct Case {
    const char* message;
    bool shown;
  };
  const Case cases[] = {
      {"QXcbIntegration: Cannot create platform OpenGL context, neither GLX nor EGL are enabled",
       false},
      {"No suitable graphics backend found", true},
      {"Qt WebEngine seems to be initialized from a plugin. Please set Qt::AA_ShareOpenGLContexts",
       true},
      {"QXcbConnection: XCB error: 3 (BadWindow)", true},
  };
  for (const Case& each : cases) {
    ::testing::internal::CaptureStderr();
    qWarning("%s", each.message);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find(each.message) != std::string::npos, each.shown) << each.message;
  }
}

}  // namespace
}  // namespace platform
