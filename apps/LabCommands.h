#pragma once

#include "apps/ScriptRunner.h"

// The runner's commands for the laboratory:
//   lab list       one JSON line: every node in order with its state (as the save names it), its
//                  new mark and the whole seconds left on its countdown
//   lab start N    opens the closed node N for berries, or restarts it after a failure, as its
//                  row's button does
//   lab hurry N    finishes the running node N at once for clovers
//   lab collect N  collects the product of node N into the mail box and starts it again
void AddLabCommands(ScriptRunner& runner, std::ostream& out);
