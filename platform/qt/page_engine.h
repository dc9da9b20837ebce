#pragma once

#include <QtGlobal>

class QUrl;
class QWidget;

namespace platform {

// The browser engine's part of the page boxes. It lives in a module of its own (pages/), loaded on
// the GUI thread when the first page box on screen has a page to show, so that windows without
// pages, the start window first, never load or start the engine.
class PageEngine {
 public:
  virtual ~PageEngine() = default;

  // A new engine view filling `box`, owned by it; the first one starts the engine.
  virtual QWidget* NewView(QWidget* box) = 0;

  // Loads a page into a view made by NewView.
  virtual void Load(QWidget* view, const QUrl& page) = 0;
};

inline constexpr char kPagesModule[] = "quorvane_pages.so";
inline constexpr char kPagesModuleEntry[] = "QuorvaneMakePageEngine";

}  // namespace platform
