/*
 * Turns the model's definitions into Qt values (UTF-8 strings, fonts, palette colours and cached
 * pictures from the runtime's resource directory) and applies them to widgets.
 */
#include "platform/qt/look.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPixmapCache>
#include <QWidget>
#include <string>
#include <string_view>

#include "platform/window/runtime.h"

namespace platform {
namespace {

QColor ToQColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

}  // namespace

QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Song faces are serif, Hei faces sans serif; both fall back on the other CJK face.
void SubstituteChineseFonts() {
  const QStringList serif{"Noto Serif CJK SC", "Noto Sans CJK SC"};
  const QStringList sans{"Noto Sans CJK SC", "Noto Serif CJK SC"};
  QFont::insertSubstitutions("宋体", serif);
  QFont::insertSubstitutions("新宋体", serif);
  QFont::insertSubstitutions("黑体", sans);
}

QFont ToQFont(const Font& definition) {
  QFont font(ToQString(definition.family));
  // A size of zero or less leaves Qt's default size in place.
  if (definition.pixelSize > 0) font.setPixelSize(definition.pixelSize);
  font.setBold(definition.bold);
  return font;
}

void ApplyLook(QWidget& widget, const ControlDefinition& definition) {
  if (definition.font) widget.setFont(ToQFont(*definition.font));
  if (definition.textColor) {
    QPalette palette = widget.palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(role, ToQColor(*definition.textColor));
    }
    widget.setPalette(palette);
  }
  if (definition.background) ApplyBackground(widget, *definition.background);
}

// Panels fill from the Window role, edit boxes from Base, buttons from Button.
void ApplyBackground(QWidget& widget, const Rgb& colour) {
  QPalette palette = widget.palette();
  // backgroundRole() adds whichever role this kind of widget fills from, beyond Window and Base; a
  // role already in the list is simply set twice.
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, widget.backgroundRole()}) {
    palette.setColor(role, ToQColor(colour));
  }
  widget.setPalette(palette);
  // Without this, a child widget does not paint its Window role, and the parent's colour shows
  // through.
  widget.setAutoFillBackground(true);
}

QPixmap Picture(const std::string& fileName) {
  QString path = ToQString((CurrentRuntime().ResourceDirectory() / "pictures" / fileName).string());
  QPixmap picture;
  // A cache miss loads from disk; a failed load is not cached, so every later call tries the file
  // again and meanwhile returns a null pixmap.
  if (!QPixmapCache::find(path, &picture) && picture.load(path))
    QPixmapCache::insert(path, picture);
  return picture;
}

}  // namespace platform
