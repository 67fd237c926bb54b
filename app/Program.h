// The program's start-up order, as a function so that the program and its
// tests run the same steps.
#pragma once

namespace vx {

// Registers the program's classes with the framework (idempotent).
void RegisterProgramClasses();

// Runs the program from the framework's start to its end; returns the exit code.
int RunProgram();

}  // namespace vx
