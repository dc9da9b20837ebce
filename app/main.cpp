/*
 * Sets up the Qt runtime from the command line, then starts the program.
 */
#include "app/program_start.h"
#include "platform/qt/qt_runtime.h"

int main(int argc, char** argv) {
  platform::QtRuntime runtime(argc, argv);
  quorvane::ProgramStart();
}
