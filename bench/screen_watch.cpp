// Watches rectangles of the X screen and prints when each first shows what it is waiting for:
// the moment a window's picture or text is on screen, which is what a user sees, rather than the
// moment the window is mapped. Used by startup.sh.
//
// Usage: screen_watch <timeout ms> <stage> [<stage> ...]
//   stage: X,Y,W,H,colours,N  the rectangle shows at least N distinct colours (a picture, text);
//          X,Y,W,H,RRGGBB,P   at least P percent of the rectangle has that colour (a plain area).
// The stages are waited for one after the other; for each, the wall clock in milliseconds since
// the epoch at which it first held is printed on a line of its own. Exit code 1 on a timeout.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace {

// Often enough for a resolution of a few milliseconds, seldom enough to leave the X server to the
// program being measured.
constexpr auto kPollInterval = std::chrono::milliseconds(2);

struct Stage {
  int x, y, width, height;
  bool countColours;
  unsigned long colour;  // for a share of one colour
  long threshold;        // distinct colours, or percent of the rectangle
};

bool ParseStage(const char* text, Stage& stage) {
  char kind[16];
  if (std::sscanf(text, "%d,%d,%d,%d,%15[^,],%ld", &stage.x, &stage.y, &stage.width, &stage.height,
                  kind, &stage.threshold) != 6) {
    return false;
  }
  stage.countColours = std::string(kind) == "colours";
  if (!stage.countColours) stage.colour = std::strtoul(kind, nullptr, 16);
  return stage.width > 0 && stage.height > 0;
}

bool Holds(Display* display, const Stage& stage) {
  auto destroy = [](XImage* image) { XDestroyImage(image); };  // a macro in Xutil.h
  std::unique_ptr<XImage, decltype(destroy)> image(
      XGetImage(display, DefaultRootWindow(display), stage.x, stage.y, stage.width, stage.height,
                AllPlanes, ZPixmap),
      destroy);
  if (!image) return false;
  std::unordered_set<unsigned long> colours;
  long matching = 0;
  for (int y = 0; y < stage.height; ++y) {
    for (int x = 0; x < stage.width; ++x) {
      unsigned long pixel = XGetPixel(image.get(), x, y) & 0xFFFFFF;
      if (stage.countColours) {
        colours.insert(pixel);
      } else if (pixel == stage.colour) {
        ++matching;
      }
    }
  }
  if (stage.countColours) return static_cast<long>(colours.size()) >= stage.threshold;
  return matching * 100 >= stage.threshold * stage.width * stage.height;
}

long long NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Stage> stages;
  for (int arg = 2; arg < argc; ++arg) {
    Stage stage{};
    if (!ParseStage(argv[arg], stage)) {
      std::fprintf(stderr, "screen_watch: cannot read the stage '%s'\n", argv[arg]);
      return 2;
    }
    stages.push_back(stage);
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: screen_watch <timeout ms> <X,Y,W,H,colours|RRGGBB,N> ...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "screen_watch: no X display\n");
    return 2;
  }
  long long deadline = NowMilliseconds() + std::atoll(argv[1]);
  for (const Stage& stage : stages) {
    while (!Holds(display, stage)) {
      if (NowMilliseconds() > deadline) return 1;
      std::this_thread::sleep_for(kPollInterval);
    }
    std::printf("%lld\n", NowMilliseconds());
    std::fflush(stdout);
  }
  XCloseDisplay(display);
  return 0;
}
