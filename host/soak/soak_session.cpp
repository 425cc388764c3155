/*
 * Plays one random session against the shared host and compares its output with a model of the
 * project kept alongside. Commands pass through Lines, which adds them to the replay script, runs
 * them and returns what they printed; Expect then keeps the first thing that went wrong. Edits and
 * post-processing runs update the model, and Counts and Charts compare the host with it. A session
 * creates a project, takes a few random steps, and ends with a save cycle and a close, stopping
 * early once something has failed.
 */
#include "host/soak/soak_session.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "host/core/host_state.h"
#include "host/session/session.h"
#include "host/soak/edit_block.h"
#include "platform/system/quoting.h"
#include "testing/model_check/model_check.h"

namespace qevhost::soak {
namespace {

namespace fs = std::filesystem;

const char kHeadCharts[] = "AQUINOX Post Processing Charts";
const char kTraxoCharts[] = "TRAXO Post Processing Charts";

// Binary mode keeps line ends as they are, so the comparisons are byte for byte. A file that
// cannot be opened reads as empty.
std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file of an export folder by its name there, with its content.
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // With the error code, a folder that does not exist gives an empty map instead of an exception.
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).string()] = FileBytes(entry.path());
  return files;
}

// Positions from 1 to `count`, increasing, at least one.
std::string Items(SoakRandom& random, int count) {
  std::string items;
  // Draws again until something is picked, so `count` must be at least 1. Each position brings its
  // own leading blank, and the result can follow "answer items" directly.
  while (items.empty())
    for (int i = 1; i <= count; ++i)
      if (random.Chance(0.35)) items += " " + std::to_string(i);
  return items;
}

int Words(const std::string& text) {
  std::istringstream in(text);
  int n = 0;
  for (std::string word; in >> word;) ++n;
  return n;
}

class RandomSession {
 public:
  // The session number is mixed into the seed, so a single session can be repeated without running
  // those before it. Adding 1 keeps session 0 from using the bare seed.
  RandomSession(std::uint64_t seed, int number, const SoakSettings& settings)
      : random_(seed ^ (0x9e3779b97f4a7c15ull * static_cast<std::uint64_t>(number + 1))),
        settings_(settings),
        session_(out_, HostState::Instance()) {}

  SessionResult Run() {
    New();
    const int steps = random_.Int(2, 8);
    for (int i = 0; i < steps && ok(); ++i) {
      // Out of 20: 9 edits, 3 save cycles, 2 head runs, 2 TRAXO runs, 1 export and 3 checks.
      const int what = random_.Int(0, 19);
      if (what < 9)
        Edit();
      else if (what < 12)
        SaveCycle();
      else if (what < 14)
        HeadPostProcessing();
      else if (what < 16)
        TraxoPostProcessing();
      else if (what < 17)
        Export(settings_.folder / "export", nullptr);
      else
        Check();
    }
    if (ok()) SaveCycle();
    if (ok()) Close();
    // After a failure the project may still be open in the host the next session uses. RunLine is
    // called directly so that this close stays out of the replay script and out of the checks.
    if (HostState::Instance().project().type != nullptr) session_.RunLine("close", 0);
    // Answers are queued in the same shared host, where a leftover would be taken by a dialog of
    // the next session.
    HostState::Instance().answers().Clear();
    return {{failure_}, script_, out_.str()};
  }

 private:
  bool ok() const { return failure_.empty(); }

  // Later failures are often just the result of the first, so they do not replace it. Nothing is
  // thrown: the caller goes on unless it tests ok().
  void Expect(bool holds, const std::string& what) {
    if (!holds && ok()) failure_ = what;
  }

  // Runs `text` as the next lines of the session and returns what they printed.
  std::string Lines(const std::string& text) {
    // Added before the run, so the script includes the line that fails.
    script_ += text;
    const std::size_t from = out_.str().size();
    std::istringstream in(text);
    session_.RunScript(in);
    const std::string printed = out_.str().substr(from);
    // No line of a soak session may fail, so callers must write only commands the host accepts in
    // its present state.
    Expect(!session_.failed(), "a line failed");
    return printed;
  }

  void New() {
    // One project in ten gets the 40 x 50 grid the post-processing listings need; the small grids
    // of the others keep the edits quick.
    if (random_.Chance(0.1)) {
      model_.rows = 40;
      model_.columns = 50;
    } else {
      model_.rows = random_.Int(1, 8);
      model_.columns = random_.Int(1, 8);
    }
    static const std::vector<std::string> sizes = {"1", "10", "100", "2.5", "0.125"};
    static const std::vector<std::string> angles = {"30", "-45", "90", "12.5", "0"};
    std::string grid = "grid " + std::to_string(model_.rows) + " " +
                       std::to_string(model_.columns) + " " + random_.Pick(sizes);
    if (random_.Chance(0.4)) {
      grid += " " + random_.Pick(sizes);
      // Nested because the arguments go by position: an angle can only follow a second size.
      if (random_.Chance(0.5)) grid += " " + random_.Pick(angles);
    }
    const std::string printed = Lines("new AQUINOX\n" + grid + "\n");
    Expect(printed.find("layer \"Map Unit1\"\n") != std::string::npos,
           "a new project makes its layers");
  }

  void Check() { Expect(Lines("check formulas\n") == "check: ok\n", "check reports a problem"); }

  std::string ProjectText() { return Lines("project-text\n"); }

  void Edit() {
    // Taken before the block runs, to show that a cancelled edit leaves the text as it was.
    const std::string before = ProjectText();
    const EditBlock block = GenerateEditBlock(random_, model_);
    std::string text = "edit\n";
    for (const std::string& line : block.lines) text += line + "\n";
    const std::string printed = Lines(text + "end\n");
    const bool accepted = printed.find("edit: accepted") != std::string::npos;
    Expect(accepted == block.pressesOk,
           block.pressesOk ? "OK did not accept the edit" : "an edit without OK was accepted");
    if (!ok()) return;
    if (!accepted) {
      Expect(ProjectText() == before, "a cancelled edit changed the project text");
      return;
    }
    // The model moves on only after the host has accepted the edit. The chart counts come through
    // unchanged, since the block started from a copy of this model.
    model_ = block.accepted;
    model_.edited = true;
    Check();
    Counts();
  }

  // The units, their simulated flags and the stress periods the edits left.
  void Counts() {
    std::string text = "eval int \"AQUINOX_NLAY()\"\neval int \"AQUINOX_NPER()\"\n";
    std::string expected =
        std::to_string(model_.simulated.size()) + "\n" + std::to_string(model_.periods) + "\n";
    // Units are numbered from 1 in the expression, and the first 12 at most are asked for.
    // Simulated flags Yes, No, Yes with one period expect 3, 1, 1, 0, 1, one to a line. An Unknown
    // flag is left out of both question and answer, which keeps the two in step.
    for (std::size_t u = 0; u < model_.simulated.size() && u < 12; ++u) {
      if (model_.simulated[u] == Known::Unknown) continue;
      text += "eval int \"AQUINOX_SIMUL(" + std::to_string(u + 1) + ")\"\n";
      expected += model_.simulated[u] == Known::Yes ? "1\n" : "0\n";
    }
    Expect(Lines(text) == expected, "the units or stress periods differ from the edits made");
  }

  void Charts() {
    for (const auto& [name, count] : {std::pair<const char*, int>{kHeadCharts, model_.headCharts},
                                      {kTraxoCharts, model_.traxoCharts}}) {
      // A negative count means no run has made the layer yet, so it must not exist.
      if (count < 0) {
        Expect(HostState::Instance().layers().FindLayer(name).handle == 0,
               "an unexpected layer " + qev::QuotedPlain(name));
        continue;
      }
      const std::string printed = Lines("charts " + qev::QuotedPlain(name) + "\n");
      // Matches the start of the output, with the line end included so that a count of 1 does not
      // match 12.
      Expect(printed.rfind("charts " + qev::QuotedPlain(name) + ": " + std::to_string(count) + "\n",
                           0) == 0,
             "the charts of " + qev::QuotedPlain(name) + " differ from the runs made");
    }
  }

  void SaveCycle() {
    const fs::path first = settings_.folder / "first.qevp";
    const fs::path second = settings_.folder / "second.qevp";
    const std::string text = ProjectText();
    // The project must be closed and read back in between, otherwise the second file would show
    // nothing about what the first one kept.
    Lines("save " + qev::QuotedBackslashEscaped(first.string()) + "\nclose\nopen " +
          qev::QuotedBackslashEscaped(first.string()) + "\n");
    if (!ok()) return;
    Check();
    Expect(ProjectText() == text, "the project text changed through save and open");
    Lines("save " + qev::QuotedBackslashEscaped(second.string()) + "\n");
    Expect(FileBytes(first) == FileBytes(second),
           "saving the reopened project gave a different file");
    if (!ok()) return;
    Counts();
    Charts();
    // Saving keeps six decimals, so only a project read back exports the same
    // files each time.
    if (!random_.Chance(0.15) || !CanExport()) return;
    std::map<std::string, std::string> exported, again;
    Export(settings_.folder / "export-first", &exported);
    // Reopened from the second file, so both exports start from a project that was read back.
    Lines("close\nopen " + qev::QuotedBackslashEscaped(second.string()) + "\n");
    Check();
    Export(settings_.folder / "export-again", &again);
    Expect(exported == again, "the reopened project exported different files");
  }

  // The units' grid parameters the template reads come with the first
  // accepted edit; a project never edited has none to export.
  bool CanExport() const {
    return model_.edited && HostState::Instance().plugins().FindExport("AQUINOX") != nullptr;
  }

  // Exports compared with each other take the run dialog as it stands.
  void Export(const fs::path& folder, std::map<std::string, std::string>* files) {
    if (!CanExport()) return;
    std::error_code ec;
    // Files left by an earlier export would otherwise be read as part of this one.
    fs::remove_all(folder, ec);
    std::string text = "export " + qev::QuotedBackslashEscaped(folder.string()) + "\n";
    static const std::vector<std::string> boxes = {"BAS", "OC", "BCF"};
    // The clicks differ from call to call, so they are left out when the caller wants files to
    // compare.
    for (int i = files ? 0 : random_.Int(0, 2); i > 0; --i)
      text += "click " + random_.Pick(boxes) + "\n";
    const std::string printed = Lines(text + "ok\nend\n");
    std::istringstream lines(printed);
    // The path follows the 14 characters of "export: wrote ".
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("export: wrote ", 0) == 0)
        Expect(fs::is_regular_file(line.substr(14)), "an export names a file it did not write");
    std::map<std::string, std::string> written = FolderFiles(folder);
    const std::string problems =
        qev::model_check::Describe(qev::model_check::CheckModelFiles(written));
    Expect(problems.empty(), "an export the models would misread:\n" + problems);
    if (files != nullptr) *files = std::move(written);
  }

  // The answers each dialog of a run takes, so none is left for the next.
  std::string ChartAnswers(int& charts, int added) {
    // An existing layer brings up one more dialog. With 2 charts and 3 new ones, "ok" replaces
    // them and leaves 3, while "cancel" keeps them and makes 5. Without a layer there is no such
    // dialog, and -1 counts as 0 before the new ones are added.
    std::string text;
    if (charts >= 0 && random_.Chance(0.5)) {
      text += "answer ok\n";
      charts = added;
    } else {
      if (charts >= 0) text += "answer cancel\n";
      charts = std::max(charts, 0) + added;
    }
    return text;
  }

  void HeadPostProcessing() {
    const fs::path file = settings_.listings / (random_.Chance(0.5) ? "WELL.FHD" : "WELL.FDN");
    const std::string items = Items(random_, 6);
    std::string text = "answer file " + qev::QuotedBackslashEscaped(file.string()) +
                       "\nanswer items" + items + "\n";
    // A listing may have one column or row more than the grid.
    const bool fits = model_.columns + 1 >= 50 && model_.rows + 1 >= 40;
    // A listing that does not fit is refused before the later dialogs appear, so answers queued
    // for them would be left over and fail the check below.
    if (fits) {
      const int kind = random_.Int(1, 4);
      // Kind 4 makes a single chart of all the items; the other kinds make one for each.
      text += ChartAnswers(model_.headCharts, kind == 4 ? 1 : Words(items));
      text += "answer one " + std::to_string(kind) + "\n";
    }
    const std::string printed = Lines(text + "command \"AQUINOX Post Proc...\"\n");
    Expect(HostState::Instance().answers().pending() == 0, "a dialog answer was left unused");
    if (!fits) {
      Expect(printed.find("alert: There are not enough ") != std::string::npos,
             "a listing larger than the grid was taken");
      return;
    }
    // Sets of earlier runs under other names stay beside the chosen ones.
    const std::string data = Lines("data \"AQUINOX Data\"\n");
    // The 40 x 50 listing has 2000 nodes, and two triangles in each of the 39 x 49 cells between
    // them make 3822.
    const std::string head = "data \"AQUINOX Data\": 2000 nodes, 3822 triangles, ";
    Expect(data.rfind(head, 0) == 0 && std::atoi(data.c_str() + head.size()) >= Words(items),
           "the head data lack the sets chosen");
    Charts();
  }

  // Only where the transport subgrid is the listings' own 40 x 50.
  void TraxoPostProcessing() {
    // On other grids the step becomes an edit, so it still tests something.
    if (model_.rows != 40 || model_.columns != 50) return Edit();
    const bool velocities = random_.Chance(0.5);
    std::string text;
    if (velocities) {
      static const std::vector<std::string> pairs = {" 1 2", " 4 5", " 1 2 4 5", " 2 3"};
      const std::string items = random_.Pick(pairs);
      // Two items make one velocity chart, hence the halved count: " 1 2 4 5" gives 2.
      text = "answer file " +
             qev::QuotedBackslashEscaped((settings_.listings / "PLUME.VLA").string()) +
             "\nanswer items" + items + "\n" + ChartAnswers(model_.traxoCharts, Words(items) / 2);
    } else {
      const std::string items = Items(random_, 4);
      const int kind = random_.Int(1, 4);
      text = "answer file " +
             qev::QuotedBackslashEscaped((settings_.listings / "PLUME.CNA").string()) +
             "\nanswer items" + items + "\n" +
             ChartAnswers(model_.traxoCharts, kind == 4 ? 1 : Words(items)) + "answer one " +
             std::to_string(kind) + "\n";
    }
    Lines(text + "command \"TRAXO Post Proc...\"\n");
    Expect(HostState::Instance().answers().pending() == 0, "a dialog answer was left unused");
    Charts();
  }

  void Close() {
    // Comes after a save cycle, because close refuses a project with unsaved changes.
    Lines("close\n");
    Expect(HostState::Instance().project().type == nullptr, "close left a project open");
    Expect(Lines("layers\n").empty(), "close left layers behind");
  }

  SoakRandom random_;
  const SoakSettings& settings_;
  // Must stay declared before session_, which is constructed with a reference to it.
  std::ostringstream out_;
  Session session_;
  ProjectModel model_;
  std::string script_;
  std::string failure_;
};

}  // namespace

SessionResult RunRandomSession(std::uint64_t seed, int number, const SoakSettings& settings) {
  return RandomSession(seed, number, settings).Run();
}

}  // namespace qevhost::soak
