/*
 * Runs the commands of the level tool and turns every outcome into an exit code and lines of text.
 * Run picks a command by its name and argument count, and file content then passes through
 * ReadFile, the parser, generator or checker, and at last WriteFile or the output stream. Compile
 * and Plan share CompileSource, so a single source and a whole plan meet the same checks. Failures
 * travel as empty optionals with a list of error texts, which the command prints with the file's
 * name in front. No state is kept between commands.
 */
#include "tools/LevelTool.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "tools/LevelChecker.h"
#include "tools/LevelFileWriter.h"
#include "tools/LevelJson.h"
#include "tools/LevelSource.h"
#include "tools/StageGenerator.h"
#include "tools/StageOpening.h"

namespace {

constexpr const char* kUsage =
    "usage: mossbury-levelc compile SRC OUT\n"
    "       mossbury-levelc check FILE...\n"
    "       mossbury-levelc dump FILE\n"
    "       mossbury-levelc plan PLAN LEVELDIR [MAPDIR]\n"
    "       mossbury-levelc opening RESOURCES STAGE SEEDS\n";

// Reads the whole file as raw bytes, so line ends arrive unchanged. A failure is reported here,
// and callers only need to return their status.
std::optional<std::string> ReadFile(const std::string& path, std::ostream& err) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The input stream is tested, not the string stream: copying an empty file sets the fail state
  // of text alone, so an empty file still reads as empty text.
  if (!in) {
    err << path << ": cannot read\n";
    return std::nullopt;
  }
  return text.str();
}

// Written to a temporary name and renamed over the target, so a failed write never leaves a torn
// file.
bool WriteFile(const std::string& path, const std::string& text, std::ostream& err) {
  const std::string temporary = path + ".tmp";
  {
    // The block around the stream closes the file before the rename. The explicit flush brings a
    // write error out here, since the destructor would close the file without reporting one.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
      err << path << ": cannot write\n";
      return false;
    }
  }
  std::error_code error;
  // The temporary name lies in the target's own folder, so the rename stays within one directory.
  // The error_code overload reports failure without throwing.
  std::filesystem::rename(temporary, path, error);
  if (error) {
    err << path << ": cannot write: " << error.message() << "\n";
    return false;
  }
  return true;
}

void Report(const std::string& file, const std::vector<std::string>& errors, std::ostream& err) {
  for (const std::string& error : errors) {
    err << file << ": " << error << "\n";
  }
}

}  // namespace

// A command with the wrong number of arguments matches no branch and ends at the usage text:
// "check" without a file returns 2, not 0.
int LevelTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 3 && args[0] == "compile") {
    return Compile(args[1], args[2], err);
  }
  if (args.size() >= 2 && args[0] == "check") {
    return Check({args.begin() + 1, args.end()}, out, err);
  }
  if (args.size() == 2 && args[0] == "dump") {
    return Dump(args[1], out, err);
  }
  if ((args.size() == 3 || args.size() == 4) && args[0] == "plan") {
    return Plan(args[1], args[2], args.size() == 4 ? args[3] : std::string(), out, err);
  }
  if (args.size() == 4 && args[0] == "opening") {
    return Opening(args[1], args[2], args[3], out, err);
  }
  err << kUsage;
  return 2;
}

// Goes from source to records to level text, and hands the text out only if it passes the checker.
std::optional<std::string> LevelTool::CompileSource(std::string_view name, std::string_view source,
                                                    std::vector<std::string>& errors) {
  const std::optional<PMapData> map = LevelSource::Parse(source, errors);
  if (!map) {
    return std::nullopt;
  }
  std::string compiled = LevelFileWriter::WriteText(*map) + "\n";
  // Checks the written text rather than the parsed map, so a mistake made in writing shows up as
  // well.
  LevelChecker::Result checked = LevelChecker::Check(name, compiled);
  if (!checked.errors.empty()) {
    // Replaces the caller's list instead of adding to it, so pass a list that holds nothing still
    // needed.
    errors = std::move(checked.errors);
    return std::nullopt;
  }
  return compiled;
}

int LevelTool::Compile(const std::string& source, const std::string& target, std::ostream& err) {
  const std::optional<std::string> text = ReadFile(source, err);
  if (!text) {
    return 1;
  }
  std::vector<std::string> errors;
  const std::optional<std::string> compiled = CompileSource(source, *text, errors);
  if (!compiled) {
    Report(source, errors, err);
    return 1;
  }
  return WriteFile(target, *compiled, err) ? 0 : 1;
}

// One bad file sets the status to 1 but does not end the loop, so the files after it are still
// checked.
int LevelTool::Check(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
  int status = 0;
  for (const std::string& file : files) {
    const std::optional<std::string> text = ReadFile(file, err);
    if (!text) {
      status = 1;
      continue;
    }
    const LevelChecker::Result checked = LevelChecker::Check(file, *text);
    Report(file, checked.errors, err);
    if (checked.errors.empty()) {
      out << file << ": ok\n";
    } else {
      status = 1;
    }
  }
  return status;
}

int LevelTool::Dump(const std::string& file, std::ostream& out, std::ostream& err) {
  const std::optional<std::string> text = ReadFile(file, err);
  if (!text) {
    return 1;
  }
  const LevelChecker::Result checked = LevelChecker::Check(file, *text);
  // Only a level that did not load is refused. One that loaded but has errors is still printed,
  // without those errors.
  if (!checked.loaded) {
    Report(file, checked.errors, err);
    return 1;
  }
  out << LevelJson::ToJson(checked.map).dump() << "\n";
  return 0;
}

// For "plans/a.txt" this gives "plans/calibration.txt"; a bare file name gives a path in the
// current folder.
std::string LevelTool::CalibrationPath(const std::string& plan) {
  return (std::filesystem::path(plan).parent_path() / "calibration.txt").string();
}

int LevelTool::Plan(const std::string& plan, const std::string& levelDir, const std::string& mapDir,
                    std::ostream& out, std::ostream& err) {
  const std::optional<std::string> text = ReadFile(plan, err);
  const std::string calibrationFile = CalibrationPath(plan);
  // A calibration file that does not exist counts as empty text, while one that exists but cannot
  // be read stops the command. The plan's own result is tested afterwards, so both read errors get
  // printed.
  const std::optional<std::string> calibration =
      std::filesystem::exists(calibrationFile) ? ReadFile(calibrationFile, err) : std::string();
  if (!text || !calibration) {
    return 1;
  }
  std::vector<std::string> errors;
  const auto sources = StageGenerator::GenerateAll(*text, *calibration, errors);
  std::vector<std::string> compiled;
  for (std::size_t i = 0; sources && i < sources->size(); ++i) {
    const auto& [name, source] = (*sources)[i];
    std::vector<std::string> stageErrors;
    // A stage that fails still adds an empty entry, which keeps compiled[i] in step with
    // (*sources)[i] for the write loop.
    compiled.push_back(CompileSource(name, source, stageErrors).value_or(""));
    for (const std::string& error : stageErrors) {
      errors.push_back("stage " + name + ": " + error);
    }
  }
  // Errors of all stages are gathered before this test, so one run reports them together. The
  // lines below dereference sources, which relies on GenerateAll leaving an error when it returns
  // nothing.
  if (!errors.empty()) {
    Report(plan, errors, err);
    return 1;
  }
  const auto path = [](const std::string& dir, const std::string& name) {
    return (std::filesystem::path(dir) / (name + ".txt")).string();
  };
  // The source goes out before its compiled map. A failed write ends the command, and files of
  // earlier stages stay written.
  for (std::size_t i = 0; i < sources->size(); ++i) {
    const std::string& name = (*sources)[i].first;
    if (!WriteFile(path(levelDir, name), (*sources)[i].second, err) ||
        (!mapDir.empty() && !WriteFile(path(mapDir, name), compiled[i], err))) {
      return 1;
    }
  }
  out << plan << ": " << sources->size() << " stages\n";
  return 0;
}

int LevelTool::Opening(const std::string& resources, const std::string& stage,
                       const std::string& seeds, std::ostream& out, std::ostream& err) {
  int count = 0;
  const auto [end, error] = std::from_chars(seeds.data(), seeds.data() + seeds.size(), count);
  // The whole text has to be a number of at least 1: "12x" fails on end, "0" on count, and an
  // empty or too large value on error.
  if (error != std::errc() || end != seeds.data() + seeds.size() || count < 1) {
    err << kUsage;
    return 2;
  }
  std::vector<StageOpening::Result> openings;
  // Each seed's line is printed as soon as it is played, so a later failure leaves the earlier
  // lines in the output but no record line.
  for (int seed = 1; seed <= count; ++seed) {
    const std::optional<StageOpening::Result> opening =
        StageOpening::Play(resources, stage, static_cast<std::uint32_t>(seed));
    if (!opening) {
      err << "stage " << stage << ": seed " << seed << ": cannot be played up to its first move\n";
      return 1;
    }
    out << "seed " << seed << ": " << (opening->won ? "won" : "not won") << ", score "
        << opening->score << " of " << opening->targetScore << ", missions";
    for (std::size_t i = 0; i < opening->missions.size(); ++i) {
      // A mission with a count of zero is left out of the line.
      if (opening->missions[i] > 0) {
        out << " " << opening->done[i] << " of " << opening->missions[i];
      }
    }
    out << "\n";
    openings.push_back(*opening);
  }
  out << "opening = " << StageOpening::Record(openings) << "\n";
  return 0;
}
