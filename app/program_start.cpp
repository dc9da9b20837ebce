/*
 * Performs start-up in a fixed order: the control arrays and the exit callback are set up before
 * the start window loads and the message loop runs.
 */
#include "app/program_start.h"

#include "app/start_window.h"
#include "platform/window/program.h"
#include "practice/practice_state.h"

namespace quorvane {

void ProgramStart() {
  CreateControlArrays();
  platform::Program::RegisterExitCallback(OnProgramExit);
  platform::Program::LoadStartWindow<StartWindow>();
  platform::Program::RunMessageLoop();
  platform::Program::End(0);
}

}  // namespace quorvane
