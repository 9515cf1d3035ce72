/*
 * Hands the arguments after the program name to LevelTool::Run, whose result is the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/LevelTool.h"

int main(int argc, char** argv) {
  return LevelTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
