#pragma once
// `marbelon pace`: each level's time for a present player, played in order through one save.
int RunPaceCommand(int argc, char** argv);
