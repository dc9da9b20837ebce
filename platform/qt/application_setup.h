#pragma once

#include <memory>

class QApplication;

namespace platform {

// Makes the application object, set up for what the program shows: windows of widgets and page
// boxes of local pages, drawn without OpenGL, the pages served by one renderer process.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace platform
