// The steps that show a model without a graphics window or take it elsewhere: a hidden-line
// picture of its solids, a drawing rendered with its views and table, a STEP file.
#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <optional>

#include "host/files/model_file.h"
#include "host/session/session.h"
#include "host/drawings/views.h"
#include "runner.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

namespace tarnis_host {

namespace {

bool EndsWith(const std::string& name, const std::string& ending) {
  const std::string lower = win32::AsciiLower(name);
  return lower.size() > ending.size() && lower.compare(lower.size() - ending.size(), ending.size(), ending) == 0;
}

// A finite decimal number, the whole word.
bool ParseNumber(const std::string& word, double* out) {
  if (word.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(word.c_str(), &end);
  if (end != word.c_str() + word.size() || errno != 0 || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

}  // namespace

std::string SessionRunner::DrawingsWithSheets() const {
  // Those in session, then those of the working folder's files: what the designer can render.
  std::vector<std::string> names;
  for (host::Model* m : host::TheSession().Models())
    if (m->type() == host::ModelType::Drawing && m->sheet().valid) names.push_back(m->DisplayName());
  for (const win32::FolderEntry& entry : win32::ListFolder(options_.work_dir, "*.drw")) {
    std::unique_ptr<host::Model> read;
    std::string why;
    if (entry.is_directory || !host::LoadModelFile(options_.work_dir + "/" + entry.name, &read, &why)) continue;
    if (read->type() == host::ModelType::Drawing && read->sheet().valid &&
        std::find(names.begin(), names.end(), read->DisplayName()) == names.end())
      names.push_back(read->DisplayName());
  }
  if (names.empty()) return "; no drawing in session or in the working folder has one";
  std::string text = "; these drawings have one: ";
  for (size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
  return text;
}

bool SessionRunner::IsViewStep(const std::string& verb) {
  return verb == "picture" || verb == "drawing" || verb == "export-step";
}

bool SessionRunner::RunViewStep(const host::Step& step, std::string* error) {
  const std::string& verb = step.verb;
  const std::string& name = step.Arg(0);
  const std::string& file = step.Arg(1);
  host::Model* model = ModelNamed(name);
  if (!model) {
    // A model of the working folder is opened as the designer opens it, with its file.
    *error = "no model " + name + " in session: open it first (`open " + name + "`)";
    return false;
  }
  std::string path;
  if (verb == "picture" || verb == "drawing") {
    if (!EndsWith(file, ".svg")) {
      *error = verb + " writes an SVG file: its name ends in .svg, not \"" + file + "\"";
      return false;
    }
    if (!InWorkingFolder(file, &path, error)) return false;
  } else {
    if (!EndsWith(file, ".step") && !EndsWith(file, ".stp")) {
      *error = "export-step writes a STEP file: its name ends in .step or .stp, not \"" + file + "\"";
      return false;
    }
    if (!InWorkingFolder(file, &path, error, "a STEP file")) return false;
  }

  if (verb == "picture") {
    if (model->type() != host::ModelType::Part && model->type() != host::ModelType::Assembly) {
      *error = "picture shows a part or an assembly; " + model->DisplayName() + " is neither";
      return false;
    }
    solid::PictureOptions options;
    // The reference bodies (the workpiece, the machine's platen) are drawn when the last word
    // asks for them, beside the mold and without setting the extent.
    host::PictureChoice choice;
    std::vector<std::string> args = step.args;
    if (args.size() > 2 && args.back() == "references") {
      choice.references = true;
      args.pop_back();
    }
    size_t next = 2;
    if (next < args.size() && args[next] != "section") {
      const std::optional<solid::View> view = solid::ViewByName(args[next]);
      if (!view) {
        *error = "unknown view \"" + args[next] + "\": front, top, right or iso";
        return false;
      }
      options.view = *view;
      ++next;
    }
    if (next < args.size()) {
      if (args[next] != "section" || next + 3 != args.size()) {
        *error = "picture takes a view, then \"section AXIS OFFSET\", then \"references\"";
        return false;
      }
      const std::optional<solid::Axis> axis = solid::AxisByName(args[next + 1]);
      double offset = 0;
      if (!axis) {
        *error = "unknown section axis \"" + args[next + 1] + "\": x, y or z";
        return false;
      }
      if (!ParseNumber(args[next + 2], &offset)) {
        *error = "the section's offset must be a number, not \"" + args[next + 2] + "\"";
        return false;
      }
      options.section = solid::Section{*axis, offset};
    }
    options.title = model->DisplayName();
    const std::vector<solid::PictureItem> items = host::PictureItemsOf(model, &choice);
    const solid::Picture picture = solid::DrawPicture(items, options);
    if (!picture.failure.empty()) {
      *error = "no picture of " + model->DisplayName() + ": " + picture.failure;
      return false;
    }
    if (!win32::WriteFileBytes(path, picture.svg)) {
      *error = "cannot write " + path + ": " + win32::WriteFailureReason(errno);
      return false;
    }
    out_ << "picture of " << model->DisplayName() << " saved: " << file << " (view " << solid::ViewName(options.view)
         << ", " << picture.solids_drawn << " solids drawn, " << picture.hatched_faces << " hatched faces, scale "
         << picture.scale_text << ")\n";
    if (!choice.without_solid.empty()) {
      out_ << "  parts without a solid:";
      for (const std::string& part : choice.without_solid) out_ << " " << part;
      out_ << "\n";
    }
    if (!choice.references_left_out.empty()) {
      out_ << "  reference bodies left out:";
      for (const std::string& part : choice.references_left_out) out_ << " " << part;
      out_ << "\n";
    }
    return true;
  }

  if (verb == "drawing") {
    if (model->type() != host::ModelType::Drawing) {
      *error = "drawing renders a drawing; " + model->DisplayName() + " is none";
      return false;
    }
    const host::RenderedDrawing rendered = host::RenderDrawing(model);
    if (!rendered.failure.empty()) {
      *error = "cannot render " + model->DisplayName() + ": " + rendered.failure;
      if (!model->sheet().valid) *error += DrawingsWithSheets();
      return false;
    }
    if (!win32::WriteFileBytes(path, rendered.svg)) {
      *error = "cannot write " + path + ": " + win32::WriteFailureReason(errno);
      return false;
    }
    out_ << "drawing " << model->DisplayName() << " rendered: " << file << " (sheet " << model->sheet().size
         << ", scale " << rendered.scale_text << ")\n";
    for (size_t i = 0; i < rendered.views.size(); ++i) {
      const host::RenderedDrawing::View& v = rendered.views[i];
      out_ << "  view " << v.name << ": " << v.solids_drawn << " solids drawn, " << v.hatched_faces
           << " hatched faces, scale " << solid::ScaleText(v.scale);
      if (!rendered.cutting_lines[i].empty()) {
        out_ << "; cutting lines of";
        for (size_t k = 0; k < rendered.cutting_lines[i].size(); ++k)
          out_ << (k ? ", " : " ") << rendered.cutting_lines[i][k];
      }
      if (!rendered.items[i].empty()) {
        out_ << "; item numbers";
        for (size_t k = 0; k < rendered.items[i].size(); ++k) out_ << (k ? ", " : " ") << rendered.items[i][k];
      }
      out_ << "\n";
    }
    if (model->sheet().table.valid) {
      out_ << "  table: " << rendered.table_rows.size() << " rows\n";
      for (const auto& row : rendered.table_rows) {
        out_ << "   ";
        for (const std::string& cell : row) out_ << " | " << cell;
        out_ << "\n";
      }
      for (const auto& [label, value] : rendered.totals) out_ << "    " << label << " " << value << "\n";
    }
    return true;
  }

  // export-step: the reference bodies (the workpiece, the machine's platen) only when the last
  // word asks for them, as a picture draws them.
  host::PictureChoice choice;
  if (step.args.size() == 3) {
    if (step.Arg(2) != "references") {
      *error = "export-step takes \"references\" after its file, not \"" + step.Arg(2) + "\"";
      return false;
    }
    choice.references = true;
  }
  solid::AssemblyNode root;
  std::vector<std::string> unbuilt;
  if (!host::StepTreeOf(model, &root, error, &unbuilt, &choice)) {
    *error = "cannot export " + model->DisplayName() + ": " + *error;
    return false;
  }
  // The file is written beside its place and put there only when whole, so that a failed
  // export leaves an earlier good one as it was.
  solid::StepWritten written;
  bool modelled = false;  // the modeller was asked, and failed or made the file
  errno = 0;
  const bool placed = win32::WriteFileThrough(path, [&](const std::string& temporary) {
    written = solid::WriteStep(root, temporary);
    modelled = true;
    return written.ok;
  });
  if (!placed) {
    const std::string reason = win32::WriteFailureReason(errno != 0 ? errno : EIO);
    const std::string unwritten = " cannot be written";
    const bool in_file = !modelled || written.ok ||
                         (written.failure.size() > unwritten.size() &&
                          written.failure.compare(written.failure.size() - unwritten.size(), unwritten.size(),
                                                  unwritten) == 0);
    *error = "cannot export " + model->DisplayName() + ": " +
             (in_file ? file + " cannot be written (" + reason + ")" : written.failure);
    return false;
  }
  out_ << "STEP file of " << model->DisplayName() << " written: " << file << " (" << written.parts << " parts, "
       << written.instances << " placed)\n";
  if (!choice.references_left_out.empty()) {
    out_ << "  reference bodies left out:";
    for (const std::string& part : choice.references_left_out) out_ << " " << part;
    out_ << "\n";
  }
  // A part the modeller could not cut is written as it made it: the file lacks those cuts,
  // which the clash and mold checks, measuring the parts piece by piece, may have judged.
  if (!unbuilt.empty()) {
    out_ << "  written without what the modeller refused to make (" << unbuilt.size() << "):\n";
    for (const std::string& line : unbuilt) out_ << "    " << line << "\n";
  }
  return true;
}

}  // namespace tarnis_host
