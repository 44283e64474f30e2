// The steps that edit a model as the designer does in the host's own tree, beside the add-in's
// commands: delete, suppress and resume a feature, a group or a component, and move a datum
// point he placed.
#include <set>

#include "host/regeneration/datum_point.h"
#include "host/regeneration/feature_edits.h"
#include "host/regeneration/regeneration.h"
#include "host/session/session.h"
#include "host/model/status.h"
#include "host/drawings/views.h"
#include "runner.h"

namespace tarnis_host {

namespace {

// The names of the parts the bill of materials of a model lists.
std::set<std::string> BomNames(host::Model* model) {
  std::set<std::string> names;
  if (model && (model->type() == host::ModelType::Part || model->type() == host::ModelType::Assembly))
    for (const host::BomRow& row : host::BomRowsOf(model)) names.insert(row.part->DisplayName());
  return names;
}

}  // namespace

bool SessionRunner::IsEditStep(const host::Step& step) {
  return step.verb == "delete" || step.verb == "suppress" || step.verb == "resume" || step.verb == "move";
}

bool SessionRunner::RunEditStep(const host::Step& step, std::string* error) {
  host::Session& session = host::TheSession();
  const std::string& verb = step.verb;
  host::Model* model = ModelNamed(step.Arg(0));
  if (!model) {
    *error = "no model " + step.Arg(0) + " in session: open it first (`open " + step.Arg(0) + "`)";
    return false;
  }
  // What the current model's bill of materials lists before, to say what left it or came back.
  host::Model* current = session.CurrentModel();
  const std::set<std::string> listed = BomNames(current);

  if (verb == "move") {
    host::DatumPointRequest request;
    if (!DatumRequest(step, &request, error)) return false;
    std::string why;
    if (host::MoveDatumPoint(model, request, &why) != host::kOk) {
      *error = "the host did not move the datum point " + request.name + ": " + why;
      return false;
    }
    out_ << "moved the datum point " << request.name << " of " << model->DisplayName() << "\n";
  } else {
    std::vector<int> ids;
    std::string why;
    if (!host::FeaturesNamed(model, step.Arg(1), &ids, &why)) {
      *error = why;
      return false;
    }
    host::EditReport report;
    const int status = verb == "delete" ? host::DeleteWithDependants(model, ids, &report)
                                        : host::SetSuppressed(model, ids, verb == "suppress", &report);
    if (status != host::kOk && !report.refused.empty()) {
      *error = "the host refused to " + verb + " " + step.Arg(1) + " of " + model->DisplayName() + ": " +
               report.refused;
      return false;
    }
    if (status != host::kOk) {
      *error = "the host refused to " + verb + " " + step.Arg(1) + " of " + model->DisplayName() + " (" +
               std::to_string(status) + ")";
      return false;
    }
    const char* done = verb == "delete" ? "deleted" : verb == "suppress" ? "suppressed" : "resumed";
    if (report.models.empty()) {
      out_ << "nothing " << done << ": " << step.Arg(1) << " of " << model->DisplayName() << " is "
           << (verb == "resume" ? "active" : "suppressed") << " already\n";
      return true;
    }
    out_ << done << " " << step.Arg(1) << " of " << model->DisplayName() << ", with what depends on it:\n";
    for (const host::EditReport::Touched& t : report.models) {
      out_ << "  " << t.model->DisplayName() << ":";
      for (size_t k = 0; k < t.features.size(); ++k) out_ << (k ? ", " : " ") << t.features[k];
      out_ << "\n";
    }
  }
  // The designer's model regenerated, so that what stands on the edit follows it.
  if (current && (current->type() == host::ModelType::Part || current->type() == host::ModelType::Assembly)) {
    std::vector<std::string> failures;
    host::RegenerateSolid(current, &failures);
    out_ << "regenerated " << current->DisplayName() << (failures.empty() ? "" : ":") << "\n";
    for (const std::string& failure : failures) out_ << "  " << failure << "\n";
    const std::set<std::string> now = BomNames(current);
    std::string left, back;
    for (const std::string& name : listed)
      if (!now.count(name)) left += (left.empty() ? "" : ", ") + name;
    for (const std::string& name : now)
      if (!listed.count(name)) back += (back.empty() ? "" : ", ") + name;
    if (!left.empty()) out_ << "  the bill of materials of " << current->DisplayName() << " no longer lists " << left << "\n";
    if (!back.empty()) out_ << "  the bill of materials of " << current->DisplayName() << " lists again " << back << "\n";
  }
  return true;
}

}  // namespace tarnis_host
