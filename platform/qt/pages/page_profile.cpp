#include "platform/qt/pages/page_profile.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <memory>

namespace platform {
namespace {

// Lets through local files and inline data only. The parts of an MHTML page are served from the
// archive itself and never reach this point; anything else would be a load from the network.
class LocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor {
 public:
  void interceptRequest(QWebEngineUrlRequestInfo& request) override {
    QString scheme = request.requestUrl().scheme();
    if (scheme != "file" && scheme != "data") request.block(true);
  }
};

// The pages' own console messages (scripts refused, pictures missing) are no concern of the
// user's and stay off the program's output.
class QuietPage : public QWebEnginePage {
 public:
  QuietPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                const QString&) override {}
};

}  // namespace

PageProfile::PageProfile() = default;

// Pages must go before their profile; the runtime deletes every window first.
PageProfile::~PageProfile() = default;

QWebEnginePage* PageProfile::NewPage(QObject* parent) {
  if (!profile_) {
    interceptor_ = std::make_unique<LocalOnlyInterceptor>();
    profile_ = std::make_unique<QWebEngineProfile>();  // no storage name: off the record
    profile_->setUrlRequestInterceptor(interceptor_.get());
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    QWebEngineSettings* settings = profile_->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
  }
  return new QuietPage(profile_.get(), parent);
}

}  // namespace platform
