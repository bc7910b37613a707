#include "startup/save/SaveTool.hpp"

#include <cstdio>
#include <filesystem>
#include <ostream>

#include "platform/device/Storage.hpp"
#include "startup/save/NrbfReader.hpp"
#include "startup/save/SaveRecordJson.hpp"
#include "startup/save/SerializationData.hpp"
#include "startup/save/Serializer.hpp"

namespace hh {

namespace {

constexpr const char* kUsage = "usage: save show [--data-dir DIR] | save import FILE.json [--data-dir DIR]";
constexpr std::string_view kDataDirOption = "--data-dir";

struct Options {
  std::vector<std::string> positional;
  std::string dataDir;
};

bool ParseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
  const std::string withValue = std::string(kDataDirOption) + "=";
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == kDataDirOption) {
      if (i + 1 >= args.size()) {
        error = "--data-dir needs a directory";
        return false;
      }
      o.dataDir = args[++i];
    } else if (a.rfind(withValue, 0) == 0) {
      o.dataDir = a.substr(withValue.size());
    } else if (a.size() > 1 && a[0] == '-') {
      error = "unknown option " + a;
      return false;
    } else {
      o.positional.push_back(a);
    }
  }
  return true;
}

// Points the storage layer at --data-dir, when given.
bool UseDataDir(const Options& o, std::string& error) {
  return o.dataDir.empty() || Serializer::SetDataDir(o.dataDir, &error);
}

// One line, whatever the input put into the message: control bytes are
// spelled out and a very long message is cut.
std::string OneLine(const std::string& text) {
  constexpr size_t kLongestLine = 300;
  std::string line;
  for (unsigned char c : text) {
    if (line.size() >= kLongestLine) {
      line += "...";
      break;
    }
    if (c < 0x20 || c == 0x7f) {
      char escaped[sizeof "\\xff"];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      line += escaped;
    } else {
      line += static_cast<char>(c);
    }
  }
  return line;
}

int Problem(std::ostream& err, const std::string& line) {
  err << "save: " << OneLine(line) << "\n";
  return SaveTool::kProblem;
}

}  // namespace

int SaveTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Problem(err, kUsage);
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "show") return Show(rest, out, err);
  if (args[0] == "import") return Import(rest, out, err);
  return Problem(err, "unknown command \"" + args[0] + "\"; " + kUsage);
}

int SaveTool::Show(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options o;
  std::string error;
  if (!ParseOptions(args, o, error)) return Problem(err, error + "; " + kUsage);
  if (!o.positional.empty()) return Problem(err, "show takes no file; " + std::string(kUsage));
  // Reads only: a broken save is reported here and left exactly as it is,
  // and a data directory that is not there is not made.
  std::error_code ec;
  if (!o.dataDir.empty() && !std::filesystem::is_directory(o.dataDir, ec)) {
    err << "save: no save file in " << o.dataDir << " (the game would start with a fresh record)\n";
    return kNoSave;
  }
  if (!UseDataDir(o, error)) return Problem(err, error);
  const std::string path = Serializer::SavePath();
  const std::string name(Serializer::fileName.substr(1));
  if (!Storage::Present(name)) {
    err << "save: no save file at " << path << " (the game would start with a fresh record)\n";
    return kNoSave;
  }
  // The same read as the game's, with its size limit: what the game would
  // refuse is refused here in the same words.
  SerializationData record;
  switch (Serializer::ReadFile(name, record, error)) {
    case ReadResult::ok:
      out << SaveRecordJson::Format(record);
      return kOk;
    case ReadResult::missing:
      err << "save: no save file at " << path << " (the game would start with a fresh record)\n";
      return kNoSave;
    case ReadResult::cannotOpen:
      return Problem(err, error);
    case ReadResult::unreadable:
      break;
  }
  return Problem(err, path + " is not a readable save: " + error);
}

int SaveTool::Import(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options o;
  std::string error;
  if (!ParseOptions(args, o, error)) return Problem(err, error + "; " + kUsage);
  if (o.positional.size() != 1) return Problem(err, "import takes one JSON file; " + std::string(kUsage));
  const std::string& jsonPath = o.positional[0];
  // A record's JSON is a few kilobytes; the game's limit for a save file is
  // far more than enough, and it keeps /dev/zero from filling memory.
  std::vector<uint8_t> bytes;
  switch (Storage::ReadFileLimited(jsonPath, Serializer::kMaxFileBytes, bytes, &error)) {
    case Storage::ReadStatus::ok:
      break;
    case Storage::ReadStatus::tooLarge:
      return Problem(err, jsonPath + " holds more than " + std::to_string(Serializer::kMaxFileBytes) +
                              " bytes, more than any save");
    default:
      return Problem(err, error);
  }
  SerializationData record;
  if (!SaveRecordJson::Parse(std::string(bytes.begin(), bytes.end()), record, error))
    return Problem(err, jsonPath + ": " + error);
  if (!UseDataDir(o, error)) return Problem(err, error);
  if (!Storage::LockDataDir(&error)) return Problem(err, error);
  if (!Serializer::WriteRecord(record, error)) return Problem(err, error);
  err << "save: wrote " << Serializer::SavePath() << "\n";
  return kOk;
}

}  // namespace hh
