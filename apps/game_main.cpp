/*
 * Turns the command line into options and passes them to the windowed game; bad options or paths
 * end with status 2, while help and version print and end with 0.
 */
#include <iostream>

#include "apps/GameOptions.h"
#include "apps/WindowGame.h"

int main(int argc, char** argv) {
  std::string error;
  std::optional<GameOptions> options =
      GameOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "mossbury: " << error << "\n" << GameOptions::Usage();
    return 2;
  }
  if (options->help) {
    std::cout << GameOptions::Usage();
    return 0;
  }
  if (options->version) {
    std::cout << "mossbury " << MOSSBURY_VERSION << "\n";
    return 0;
  }
  // Filled in before PathProblem runs, so that the check sees the default folder and not an empty
  // path.
  if (options->resources.empty()) {
    options->resources = MOSSBURY_DEFAULT_RESOURCES_DIR;
  }
  if (const std::string problem = options->PathProblem(); !problem.empty()) {
    std::cerr << "mossbury: " << problem << "\n";
    return 2;
  }
  return RunWindowGame(*options);
}
