#pragma once
// `marbelon report`: plays the chosen islands with every chosen player style and seed, each run
// in a process of its own, and writes the balance report (page, pictures, CSV, JSON).
int RunReportCommand(int argc, char** argv);
