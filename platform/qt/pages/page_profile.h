#pragma once

#include <memory>

class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineUrlRequestInterceptor;
class QObject;

namespace platform {

// The one browser profile of the program's page boxes: kept in memory only, JavaScript off and
// no request leaves the machine. Made with the first page, which starts the browser engine.
class PageProfile {
 public:
  PageProfile();
  ~PageProfile();
  PageProfile(const PageProfile&) = delete;
  PageProfile& operator=(const PageProfile&) = delete;

  // A new page on the profile, owned by `parent`.
  QWebEnginePage* NewPage(QObject* parent);

 private:
  std::unique_ptr<QWebEngineUrlRequestInterceptor> interceptor_;
  std::unique_ptr<QWebEngineProfile> profile_;
};

}  // namespace platform
