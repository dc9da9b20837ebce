#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <string>
#include <string_view>

#include "platform/window/window_definition.h"

class QWidget;

namespace platform {

// The model's texts are UTF-8.
QString ToQString(std::string_view utf8);

// The definitions name the Chinese fonts 宋体, 新宋体 and 黑体, which Linux machines do not have;
// this maps them onto the installed Noto CJK faces. Called once, before any widget is made.
void SubstituteChineseFonts();

// The font a definition gives: family, pixel size and weight.
QFont ToQFont(const Font& definition);

// Gives the widget the definition's font, text colour and background colour, where it has them.
void ApplyLook(QWidget& widget, const ControlDefinition& definition);

// Fills the widget with the colour, whichever palette role its kind fills from.
void ApplyBackground(QWidget& widget, const Rgb& colour);

// A picture of resources/pictures, loaded once; a null pixmap when the file is missing.
QPixmap Picture(const std::string& fileName);

}  // namespace platform
