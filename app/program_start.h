#pragma once

namespace quorvane {

// The program's one entry: makes the practice record, shows the start window, runs the message
// loop and ends the program with exit code 0. Never returns.
[[noreturn]] void ProgramStart();

}  // namespace quorvane
