#pragma once
// SaveCommands: the save seen from the command line, without playing:
//   marbelon export-save [--save FILE]          the save as one line of text on stdout
//   marbelon import-save TEXT|- [--save FILE]   replaces the save with such a text (- : stdin)
//   marbelon --restore-backup [bak|DATE] [--save FILE]
//                                               lists the backups, or restores one
// Whatever replaces a save keeps the file as it was, as "<save>.before-restore-<time>".

// True when argv asks for one of these; RunSaveCommand then does it and gives the exit status.
bool IsSaveCommand(int argc, char** argv);
int RunSaveCommand(int argc, char** argv);
