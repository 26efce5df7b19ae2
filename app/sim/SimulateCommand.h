#pragma once
// `marbelon simulate ...`: the balance simulator's command line.

// argv[0] is "simulate". Returns the process exit status.
int RunSimulateCommand(int argc, char** argv);
