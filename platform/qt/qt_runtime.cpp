#include "platform/qt/qt_runtime.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/qt/application_setup.h"
#include "platform/qt/desktop_opener.h"
#include "platform/qt/look.h"
#include "platform/qt/page_engine.h"
#include "platform/qt/program_module.h"
#include "platform/qt/sound_player.h"
#include "platform/qt/window_frame.h"
#include "platform/qt/window_warm_up.h"

namespace platform {
namespace {

constexpr int kYesNoButtons = 0x04;
constexpr int kQuestionIcon = 0x20;
constexpr int kWarningIcon = 0x30;
constexpr int kAnsweredOk = 1;
constexpr int kAnsweredYes = 5;
constexpr int kAnsweredNo = 7;

std::filesystem::path ToPath(const QString& text) { return text.toStdString(); }

}  // namespace

QtRuntime::QtRuntime(int& argc, char** argv)
    : opener_(std::make_unique<DesktopOpener>()),
      application_(StartApplication(argc, argv)),
      sounds_(std::make_unique<SoundPlayer>()),
      pages_(std::make_unique<ProgramModule<PageEngine>>(kPagesModule, kPagesModuleEntry)),
      warmUp_(std::make_unique<WindowWarmUp>(*sounds_)) {
  // Windows end only when the model destroys them; the loops here decide when the program ends.
  QApplication::setQuitOnLastWindowClosed(false);
  SubstituteChineseFonts();
  InstallRuntime(this);
}

// Windows still open (in tests) go first: their pages must not outlive the page engine.
QtRuntime::~QtRuntime() {
  for (auto& [window, frame] : frames_) delete frame;
  frames_.clear();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  warmUp_.reset();
  pages_.reset();
  sounds_.reset();
}

std::filesystem::path QtRuntime::ProgramDirectory() const {
  return ToPath(QCoreApplication::applicationDirPath());
}

std::filesystem::path QtRuntime::ResourceDirectory() const {
  return ProgramDirectory() / "resources";
}

int QtRuntime::ScreenWidth() const { return QGuiApplication::primaryScreen()->size().width(); }

int QtRuntime::ScreenHeight() const { return QGuiApplication::primaryScreen()->size().height(); }

void QtRuntime::WindowOpened(Window& window) {
  ViewServices services{*sounds_, *pages_};
  frames_[&window] = new WindowFrame(window, services);
}

void QtRuntime::ShowWindow(Window& window) {
  if (WindowFrame* frame = FrameOf(window)) Show(*frame);
}

void QtRuntime::RunModal(Window& window) {
  if (WindowFrame* frame = FrameOf(window)) {
    frame->setWindowModality(Qt::ApplicationModal);
    Show(*frame);
  }
  RunUntilDestroyed(window);
}

// The first window on screen, the start window in the program, leaves the user time to look at it:
// the other windows are made ready to open meanwhile.
void QtRuntime::Show(WindowFrame& frame) {
  frame.ShowAsOpened();
  warmUp_->StartOnceOnScreen(frame);
}

void QtRuntime::RunMessageLoop(Window& startWindow) { RunUntilDestroyed(startWindow); }

void QtRuntime::RunUntilDestroyed(Window& window) {
  if (window.Destroyed()) return;
  QEventLoop loop;
  loops_[&window] = &loop;
  loop.exec();
  loops_.erase(&window);
}

void QtRuntime::WindowChanged(Window& window, int control, const Change& change) {
  if (WindowFrame* frame = FrameOf(window)) frame->Apply(control, change);
}

void QtRuntime::WindowDestroyed(Window& window) {
  if (WindowFrame* frame = FrameOf(window)) {
    frame->Detach();
    frames_.erase(&window);
  }
  auto loop = loops_.find(&window);
  if (loop != loops_.end()) loop->second->quit();
}

WindowFrame* QtRuntime::FrameOf(const Window& window) const {
  auto frame = frames_.find(&window);
  return frame == frames_.end() ? nullptr : frame->second;
}

int QtRuntime::MessageBox(std::string_view text, int style, std::string_view title) {
  bool yesNo = (style & 0x0F) == kYesNoButtons;
  QMessageBox box(QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowTitle(ToQString(title));
  box.setText(ToQString(text));
  switch (style & 0xF0) {
    case kQuestionIcon:
      box.setIcon(QMessageBox::Question);
      break;
    case kWarningIcon:
      box.setIcon(QMessageBox::Warning);
      break;
    default:
      box.setIcon(QMessageBox::Information);
  }
  box.setStandardButtons(yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
  int chosen = box.exec();
  if (!yesNo) return kAnsweredOk;
  return chosen == QMessageBox::Yes ? kAnsweredYes : kAnsweredNo;
}

// A relative address names a file below the program's directory; anything with a scheme goes to
// the desktop's opener as it is. Whether a browser opens is not waited for.
void QtRuntime::OpenAddress(std::string_view address) {
  QString text = ToQString(address);
  if (text.isEmpty()) return;
  QUrl url;
  if (text.contains("://")) {
    url = QUrl(text);
  } else if (QDir::isAbsolutePath(text)) {
    url = QUrl::fromLocalFile(text);
  } else {
    url = QUrl::fromLocalFile(ToQString((ProgramDirectory() / std::string(address)).string()));
  }
  opener_->Open(url);
}

// The exit routine has run and every answer and setting is already on disk, so nothing is left
// to unwind; the handlers that called this may sit in nested loops. The browser engine's helper
// processes end when their connection to this process closes.
void QtRuntime::EndProgram(int exitCode) {
  std::fflush(stdout);
  std::fflush(stderr);
  _exit(exitCode);
}

}  // namespace platform
