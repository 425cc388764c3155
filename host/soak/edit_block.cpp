/*
 * Random actions for one edit block are written as script lines while a small model of the
 * dialog's pages follows what each line does. The model decides which actions are possible next,
 * so a line and its effect on the model have to be changed together. Package and transport clicks
 * go straight into the generator's copy of the project, whereas units and periods live in the page
 * models until Run copies them into the accepted project. The caller should take that project over
 * only when the block presses OK.
 */
#include "host/soak/edit_block.h"

#include <algorithm>

#include "platform/system/quoting.h"

namespace qevhost::soak {
namespace {

constexpr int kMaxEntries = 100;  // a list holds this many, deleted units included
// The position here is also the index into ProjectModel::packages, and StressAction tests for 0
// (RCH) and 5 (EVT) by number.
const char* const kPackages[kPackageCount] = {"RCH", "RIV", "WEL", "DRN", "GHB", "EVT"};
const std::vector<std::string> kSolvers = {"SIP", "PCG", "DE4", "SOR"};
const std::vector<std::string> kReals = {"1",      "0.5",   "10",   "2.5e3",      "1e-7",
                                         "100000", "0.001", "3.25", "3.14159265", "7"};

struct UnitRow {
  Known simulated;
  bool inserted;  // in this editing session; deleting it leaves no entry behind
};

// The Geology page as the editor shows it: the rows, the selection and the
// simulated box of the fields (what enables their other fields).
struct GeologyPage {
  std::vector<UnitRow> rows;
  // Deleted units that were there when the block began; they still count towards kMaxEntries.
  int deletedEntries = 0;
  // May equal rows.size(), which is the empty row after the last unit.
  int selected = 0;
  Known fields = Known::Unknown;

  // On the empty row the fields keep what they showed before, so a unit inserted there takes over
  // the last known box state, or Unknown if there was none.
  void Select(int row) {
    selected = row;
    if (row < static_cast<int>(rows.size())) fields = rows[row].simulated;
  }
};

struct TimePage {
  int periods = 0;
  int selected = 0;
};

class Generator {
 public:
  Generator(SoakRandom& random, const ProjectModel& project) : random_(random), project_(project) {
    for (Known k : project.simulated) geology_.rows.push_back({k, false});
    time_.periods = project.periods;
  }

  // Of 20 equally likely endings, 15 press OK, 4 press Cancel and 1 presses neither. The accepted
  // project is filled in for all of them. Since the lines are moved out, a generator serves for
  // one run.
  EditBlock Run() {
    const int actions = random_.Int(0, 14);
    for (int i = 0; i < actions; ++i) Step();
    EditBlock block;
    const int end = random_.Int(0, 19);
    if (end < 15) {
      Emit("ok");
      block.pressesOk = true;
    } else if (end < 19) {
      Emit("cancel");
    }  // else the actions run out: Cancel
    block.lines = std::move(lines_);
    block.accepted = project_;
    // The copy still holds the flags from before the block, so they are emptied before the rows
    // are added.
    block.accepted.simulated.clear();
    for (const UnitRow& row : geology_.rows) block.accepted.simulated.push_back(row.simulated);
    block.accepted.periods = time_.periods;
    return block;
  }

 private:
  void Emit(std::string line) { lines_.push_back(std::move(line)); }

  void Step() {
    const int what = random_.Int(0, 9);
    if (what == 0) return SwitchTo("Project");
    if (what <= 3) return SwitchTo("Geology");
    if (what <= 5) return SwitchTo("Stresses/Solvers");
    if (what <= 8) return SwitchTo("Time");
    if (random_.Chance(0.2)) Emit("show");
  }

  void SwitchTo(const std::string& tab) {
    // Staying on the same tab writes no line and keeps the selection; activating it here would put
    // the model back on row 0 while the dialog stays where it was.
    if (tab != tab_) {
      Emit("tab " + qev::QuotedBackslashEscaped(tab));
      tab_ = tab;
      Activate();
    }
    const int count = random_.Int(1, 5);
    for (int i = 0; i < count; ++i) {
      if (tab == "Project") ProjectAction();
      if (tab == "Geology") GeologyAction();
      if (tab == "Stresses/Solvers") StressAction();
      if (tab == "Time") TimeAction();
    }
  }

  // A page shown again selects its first row.
  void Activate() {
    if (tab_ == "Geology") geology_.Select(0);
    if (tab_ == "Time") time_.selected = 0;
  }

  void ProjectAction() {
    static const std::vector<std::string> fields = {"PRNAME", "PRDATE", "PRDESC", "HEADING1",
                                                    "HEADING2"};
    Emit("set " + random_.Pick(fields) + " " + qev::QuotedBackslashEscaped(RandomText(random_)));
  }

  void GeologyAction() {
    GeologyPage& g = geology_;
    const int rowCount = static_cast<int>(g.rows.size());
    const bool onData = g.selected < rowCount;
    switch (random_.Int(0, 9)) {
      case 0:
      case 1: {
        // The upper end is included, so the empty row after the last unit can be chosen too.
        const int row = random_.Int(0, rowCount);
        Emit("row " + std::to_string(row));
        // Choosing the selected row again does not reload the fields, so a SIMUL click not yet
        // stored by Modify survives.
        if (row != g.selected) g.Select(row);
        return;
      }
      case 2:
        return Emit("set NAME " + qev::QuotedBackslashEscaped(RandomText(random_)));
      case 3:
        Emit("click SIMUL");
        // The opposite of an unknown state is unknown as well, so it is left alone.
        if (g.fields != Known::Unknown) g.fields = g.fields == Known::Yes ? Known::No : Known::Yes;
        return;
      case 4:
        // The fields below are enabled only while the simulated box is surely checked; with No or
        // Unknown nothing is written.
        if (g.fields != Known::Yes) return;
        switch (random_.Int(0, 3)) {
          case 0:
            return Emit("set TRPY " + qev::QuotedBackslashEscaped(random_.Pick(kReals)));
          case 1:
            return Emit("set NDIV " +
                        qev::QuotedBackslashEscaped(std::to_string(random_.Int(1, 4))));
          case 2:
            return Emit("choose AVEMETHOD #" + std::to_string(random_.Int(0, 3)));
          default:
            return Emit("choose LAYCON #" + std::to_string(random_.Int(0, 2)));
        }
      case 5:
      case 6:
        Emit("click Insert");
        // The button is still pressed on a full list, but the model adds nothing: 97 rows and 3
        // deleted entries make 100.
        if (rowCount + g.deletedEntries >= kMaxEntries) return;
        // The new unit goes before the selected one, or to the end when the empty row is selected,
        // and stays selected.
        g.rows.insert(g.rows.begin() + g.selected, UnitRow{g.fields, true});
        return g.Select(g.selected);
      case 7:
        if (!onData) return;
        Emit("click Modify");
        // A SIMUL click changes just the fields; the unit itself changes here.
        g.rows[g.selected].simulated = g.fields;
        return;
      default:
        if (!onData) return;
        Emit("click Delete");
        // This has to be read before the erase, which removes the row that knows it.
        if (!g.rows[g.selected].inserted) ++g.deletedEntries;
        g.rows.erase(g.rows.begin() + g.selected);
        // The selection moves up one row, from 2 to 1 for instance, and stays at 0 at the top.
        return g.Select(g.selected > 0 ? g.selected - 1 : 0);
    }
  }

  void StressAction() {
    const int what = random_.Int(0, 9);
    if (what < 4) {
      const int p = random_.Int(0, kPackageCount - 1);
      Emit(std::string("click ") + kPackages[p]);
      project_.packages[p] = !project_.packages[p];
    } else if (what < 6) {
      const int p = random_.Int(0, kPackageCount - 1);
      // The choices of a package can be used only while it is switched on.
      if (!project_.packages[p]) return;
      Emit(std::string("choose STDY") + kPackages[p] + " #" + std::to_string(random_.Int(0, 1)));
      if (p == 0) Emit("choose NRCHOP #" + std::to_string(random_.Int(0, 2)));
      if (p == 5) Emit("choose NEVTOP #" + std::to_string(random_.Int(0, 1)));
    } else if (what < 9) {
      // Solver clicks are not followed in the model, so no later check can rest on them.
      Emit("click " + random_.Pick(kSolvers));
    } else {
      Emit("click TransportFlag");
      project_.transport = !project_.transport;
    }
  }

  void TimeAction() {
    TimePage& t = time_;
    const bool onData = t.selected < t.periods;
    switch (random_.Int(0, 9)) {
      case 0:
      case 1:
        t.selected = random_.Int(0, t.periods);
        return Emit("row " + std::to_string(t.selected));
      case 2:
        return Emit("set PERLEN " + qev::QuotedBackslashEscaped(random_.Pick(kReals)));
      case 3:
        return Emit("set NSTP " + qev::QuotedBackslashEscaped(std::to_string(random_.Int(1, 20))));
      case 4:
        return Emit("set TSMULT " + qev::QuotedBackslashEscaped(random_.Pick(kReals)));
      case 5:
        if (random_.Chance(0.5)) return Emit("choose ISS #" + std::to_string(random_.Int(0, 1)));
        return Emit("choose ITMUNI #" + std::to_string(random_.Int(0, 5)));
      case 6:
      case 7:
        Emit("click Insert");
        // Unlike units, deleted periods leave nothing behind, so the plain count is compared.
        if (t.periods >= kMaxEntries) return;
        ++t.periods;
        return;
      case 8:
        if (!onData) return;
        return Emit("click Modify");
      default:
        if (!onData) return;
        Emit("click Delete");
        --t.periods;
        t.selected = t.selected > 0 ? t.selected - 1 : 0;
        return;
    }
  }

  SoakRandom& random_;
  ProjectModel project_;
  GeologyPage geology_;
  TimePage time_;
  std::string tab_ = "Project";
  std::vector<std::string> lines_;
};

}  // namespace

std::string RandomText(SoakRandom& random) {
  static const std::vector<std::string> texts = {"Sand",
                                                 "Deep Aquifer",
                                                 "a \"quoted\" unit",
                                                 "back\\slash",
                                                 "",
                                                 "  leading",
                                                 "trailing  ",
                                                 "x",
                                                 "Unit 12",
                                                 "#not a comment",
                                                 "end",
                                                 "caf\xc3\xa9",
                                                 "0",
                                                 "-1.5",
                                                 "semi;colon, comma",
                                                 "@FileName@",
                                                 "{units}",
                                                 "tab\tin it"};
  // One text in twenty is 60 to 80 letters long, to try the fields with more than they usually
  // get.
  if (random.Chance(0.05)) return std::string(static_cast<std::size_t>(random.Int(60, 80)), 'w');
  return random.Pick(texts);
}

EditBlock GenerateEditBlock(SoakRandom& random, const ProjectModel& project) {
  return Generator(random, project).Run();
}

}  // namespace qevhost::soak
