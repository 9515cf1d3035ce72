#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The commands of mossbury-levelc:
//   compile SRC OUT   compiles a level source into a level file
//   check FILE...     loads each level file as the game does and reports every error
//   dump FILE         prints the loaded level as one JSON object
//   plan PLAN LEVELDIR [MAPDIR]   writes the level source of every stage of a stage plan, and with
//                     MAPDIR also its compiled level file; nothing is written unless every stage
//                     of the plan compiles
//   opening RESOURCES STAGE SEEDS   plays a stage of the resources folder on the seeds 1 to
//                     SEEDS up to its first wait for input, and prints what its board did on its
//                     own and the calibration's record of it
// Returns the process exit code: 0 done, 1 a file failed, 2 a usage error.
class LevelTool {
 public:
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  // The level file text a source compiles to, checked as the game and the tool check it.
  static std::optional<std::string> CompileSource(std::string_view name, std::string_view source,
                                                  std::vector<std::string>& errors);
  // The stage calibration that `plan` reads beside a plan when it exists.
  static std::string CalibrationPath(const std::string& plan);

 private:
  static int Compile(const std::string& source, const std::string& target, std::ostream& err);
  static int Check(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);
  static int Dump(const std::string& file, std::ostream& out, std::ostream& err);
  static int Plan(const std::string& plan, const std::string& levelDir, const std::string& mapDir,
                  std::ostream& out, std::ostream& err);
  static int Opening(const std::string& resources, const std::string& stage,
                     const std::string& seeds, std::ostream& out, std::ostream& err);
};
