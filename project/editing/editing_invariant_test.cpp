// Random edit sequences against the real host library: after every accepted
// edit (a) every grid formula finds its names and (b) the host holds the
// layer set the first edit of a new project creates for the same record.
// When (b) fails, the shortest failing sequence found is printed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>

#include "project/editing/editing_procedure.h"
#include "project/editing/editing_test_host.h"

namespace qev {
namespace {

using testing::EditingHost;
using testing::kHost;
using testing::LayerSetMap;

// What the user does in the editor; `value` is read per kind.
struct Action {
  enum Kind { InsertUnit, DeleteUnit, TogglePackage, SetTransport, SetPeriods } kind;
  int value;
};

struct Edit {
  std::vector<Action> actions;
  bool ok = true;
};

struct Sequence {
  ProjectRecord start{BuiltInDefaultsOnly{}};
  std::vector<Edit> edits;
};

constexpr int32_t ProjectRecord::*kPackages[] = {&ProjectRecord::WEL, &ProjectRecord::RIV,
                                                 &ProjectRecord::DRN, &ProjectRecord::GHB,
                                                 &ProjectRecord::RCH, &ProjectRecord::EVT};
constexpr const char* kPackageNames[] = {"WEL", "RIV", "DRN", "GHB", "RCH", "EVT"};
constexpr int kMostUnits = 10;

// Table positions of the units the Geology page shows (all but Deleted).
std::vector<int> Shown(const ProjectRecord& record) {
  std::vector<int> shown;
  for (int i = 0; i < record.NLAY; ++i)
    if (record.GeologicUnits[i].EditState != Deleted) shown.push_back(i);
  return shown;
}

// As the editor's pages do it: a new unit is Inserted before a shown unit
// (or last); deleting an Inserted unit removes it, a Kept one is marked.
void Perform(const Action& action, ProjectRecord& R) {
  switch (action.kind) {
    case Action::InsertUnit: {
      if (R.NLAY >= kMostUnits) return;
      const std::vector<int> shown = Shown(R);
      const int at = shown.empty() ? R.NLAY
                                   : (action.value % (static_cast<int>(shown.size()) + 1) ==
                                              static_cast<int>(shown.size())
                                          ? R.NLAY
                                          : shown[action.value % (shown.size() + 1)]);
      for (int i = R.NLAY; i > at; --i) R.GeologicUnits[i] = R.GeologicUnits[i - 1];
      R.GeologicUnits[at] = GeologicUnit{};
      R.GeologicUnits[at].NAME = "unit" + std::to_string(action.value);
      R.GeologicUnits[at].EditState = Inserted;
      ++R.NLAY;
      return;
    }
    case Action::DeleteUnit: {
      const std::vector<int> shown = Shown(R);
      if (shown.size() <= 1) return;
      const int at = shown[action.value % shown.size()];
      if (R.GeologicUnits[at].EditState == Kept) {
        R.GeologicUnits[at].EditState = Deleted;
        return;
      }
      for (int i = at; i + 1 < R.NLAY; ++i) R.GeologicUnits[i] = R.GeologicUnits[i + 1];
      R.GeologicUnits[--R.NLAY] = GeologicUnit{};
      return;
    }
    case Action::TogglePackage: {
      int32_t& flag = R.*kPackages[action.value];
      flag = flag != 0 ? 0 : 1;
      return;
    }
    case Action::SetTransport:
      R.Transport = action.value;
      return;
    case Action::SetPeriods:
      R.NPER = action.value;
      return;
  }
}

std::string Describe(const Action& action) {
  switch (action.kind) {
    case Action::InsertUnit:
      return "insert(" + std::to_string(action.value) + ")";
    case Action::DeleteUnit:
      return "delete(" + std::to_string(action.value) + ")";
    case Action::TogglePackage:
      return std::string("toggle ") + kPackageNames[action.value];
    case Action::SetTransport:
      return "Transport=" + std::to_string(action.value);
    case Action::SetPeriods:
      return "NPER=" + std::to_string(action.value);
  }
  return "?";
}

std::string Describe(const Sequence& sequence) {
  std::ostringstream out;
  const ProjectRecord& s = sequence.start;
  out << "new project WEL=" << s.WEL << " RIV=" << s.RIV << " DRN=" << s.DRN << " GHB=" << s.GHB
      << " RCH=" << s.RCH << " EVT=" << s.EVT << " Transport=" << s.Transport << " NPER=" << s.NPER
      << "\n";
  for (const Edit& edit : sequence.edits) {
    out << "  edit:";
    for (const Action& action : edit.actions) out << " " << Describe(action);
    out << (edit.ok ? " OK\n" : " Cancel\n");
  }
  return out.str();
}

Sequence RandomSequence(std::mt19937& random) {
  auto pick = [&random](int below) {
    return std::uniform_int_distribution<int>(0, below - 1)(random);
  };
  Sequence sequence;
  ProjectRecord& start = sequence.start;
  for (int32_t ProjectRecord::*package : kPackages) start.*package = pick(4) == 0 ? 1 : 0;
  start.Transport = pick(3) - 1;
  start.NPER = 1 + pick(3);
  for (int i = 0; i < start.NLAY; ++i) start.GeologicUnits[i].EditState = Inserted;

  const int edits = 1 + pick(6);
  for (int e = 0; e < edits; ++e) {
    Edit edit;
    edit.ok = pick(5) != 0;
    const int actions = 1 + pick(3);
    for (int a = 0; a < actions; ++a) {
      switch (pick(5)) {
        case 0:
          edit.actions.push_back({Action::InsertUnit, pick(100)});
          break;
        case 1:
          edit.actions.push_back({Action::DeleteUnit, pick(100)});
          break;
        case 2:
          edit.actions.push_back({Action::TogglePackage, pick(6)});
          break;
        case 3:
          edit.actions.push_back({Action::SetTransport, pick(3) - 1});
          break;
        default:
          edit.actions.push_back({Action::SetPeriods, 1 + pick(4)});
      }
    }
    sequence.edits.push_back(edit);
  }
  return sequence;
}

// What went wrong first in a sequence, if anything.
struct Finding {
  std::string formulaProblems;     // (a)
  std::string layerSetDifference;  // (b)
  bool failed() const { return !formulaProblems.empty() || !layerSetDifference.empty(); }
};

// Runs the sequence from a new project; each accepted edit goes through the
// same code the edit callback runs after OK.
Finding RunSequence(EditingHost& host, const Sequence& sequence) {
  Finding finding;
  ProjectRecord R = sequence.start;
  host.NewProject(R);
  std::vector<std::pair<ProjectRecord, LayerSetMap>> accepted;
  for (const Edit& edit : sequence.edits) {
    if (!edit.ok) continue;  // the pages store nothing on Cancel
    const ProjectRecord O = R;
    for (const Action& action : edit.actions) Perform(action, R);
    ApplyAcceptedEdit(kHost, R, O);
    for (const std::string& problem : testing::FormulaProblems())
      finding.formulaProblems += problem + "\n";
    if (!finding.formulaProblems.empty()) return finding;
    accepted.emplace_back(R, testing::LayerSet(EditingHost::Model()));
  }
  // The references empty the host, so they come after the whole sequence.
  for (const auto& [record, actual] : accepted) {
    finding.layerSetDifference =
        testing::LayerSetDifference(actual, testing::FirstEditLayerSet(host, record));
    if (!finding.layerSetDifference.empty()) return finding;
  }
  return finding;
}

// Drops edits and actions while the sequence still fails.
Sequence Shortest(EditingHost& host, Sequence sequence) {
  for (bool shorter = true; shorter;) {
    shorter = false;
    for (std::size_t e = 0; e < sequence.edits.size() && !shorter; ++e) {
      Sequence candidate = sequence;
      candidate.edits.erase(candidate.edits.begin() + e);
      if (!candidate.edits.empty() && RunSequence(host, candidate).failed()) {
        sequence = candidate;
        shorter = true;
      }
      for (std::size_t a = 0; a < sequence.edits[e].actions.size() && !shorter; ++a) {
        candidate = sequence;
        candidate.edits[e].actions.erase(candidate.edits[e].actions.begin() + a);
        if (RunSequence(host, candidate).failed()) {
          sequence = candidate;
          shorter = true;
        }
      }
    }
  }
  return sequence;
}

TEST(EditingInvariant, EveryAcceptedEditLeavesTheLayersOfAFirstEdit) {
  EditingHost::LoadAquinoxFunctions();
  EditingHost host(false);
  std::mt19937 random(20240611);
  constexpr int kSequences = 300;
  for (int s = 0; s < kSequences; ++s) {
    const Sequence sequence = RandomSequence(random);
    const Finding finding = RunSequence(host, sequence);
    if (!finding.failed()) continue;
    const Sequence shortest = Shortest(host, sequence);
    const Finding again = RunSequence(host, shortest);
    ADD_FAILURE() << "sequence " << s << " fails; the shortest failing sequence found:\n"
                  << Describe(shortest) << again.formulaProblems << again.layerSetDifference;
    return;
  }
}

}  // namespace
}  // namespace qev
