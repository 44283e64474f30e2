// Model files: one JSON document per model (name.prt, name.asm, name.drw), read when a
// model is retrieved and written when it is saved. The layout is in MODEL_FORMAT.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/model/model.h"

namespace host {

// What a model file may hold at most, refused before the work it would cost starts (the
// limits of MODEL_FORMAT.md): its size in bytes, how deep its lists and objects nest, how
// many components one model holds, and how deep assemblies nest below a model retrieved
// (as deep as a regeneration goes). A placement's coordinates stay within the solids' reach,
// solid::kMaxLength of the assembly's origin.
constexpr std::size_t kMaxModelFileBytes = 64u * 1024 * 1024;
constexpr int kMaxFileNesting = 32;
constexpr std::size_t kMaxComponents = 10000;
constexpr int kMaxAssemblyDepth = 64;

// Builds a model from the text of a model file. Components keep only their model names;
// the session finds their models. On a malformed file: false, and *error says what and where.
// With `dropped`, the stale entries a host may have left in a file it wrote (a group's cut
// that is none of its features, a group left with no features) are dropped, each
// named there with its place ("groups[2] (SHD_HOLE): ..."), instead of refusing the file.
// `hints` names what the read need not build again: the relations the host holds parsed for
// the model the text was written from (a line of the same text at the same place is taken as
// parsed: a text parses the same whenever it is parsed), and whether the solids' descriptions
// are kept with the model read, for its solids to be worked out from (a read that only checks
// a file, as a save's read-back, keeps none).
// `written`, the model the text was written from, names the solid descriptions the read need
// not check again: a feature's description of the same text at the same place, known to be one
// the reader takes.
struct ParseHints {
  const ParsedRelations* relations = nullptr;
  bool keep_descriptions = true;
  const Model* written = nullptr;
  // Off, the text is parsed by nlohmann's parser alone, which words every refusal: the tests
  // hold the quick parse to the same reading of every text with it.
  bool quick_parse = true;
};
bool ParseModel(const std::string& text, Model* model, std::string* error,
                std::vector<std::string>* dropped = nullptr, const ParseHints& hints = ParseHints());
// Whether ParseModel reads the text, judged without building the model: the same verdict, the
// same words into *error, the same stale entries named into `dropped` (dropped where it is
// given, refused where not), by the same rules in the same order, at a small part of the cost
// (no model, no feature's index or its items' by name but where a rule asks, no dimension or
// relation kept; the solids' descriptions are not kept). A save reads every file it writes
// back so.
bool JudgeModelText(const std::string& text, std::string* error, std::vector<std::string>* dropped = nullptr,
                    const ParseHints& hints = ParseHints());

// The text of a model file for a model, in the layout ParseModel reads (MODEL_FORMAT.md),
// written straight from the model: the same model gives the same bytes. False, with *error
// saying why, when the model holds what a file cannot (a text that is not UTF-8, a number
// that is not finite); *text is then no file's.
bool SerializeModel(const Model& model, std::string* text, std::string* error);
// The same text, or "" for a model that cannot be written.
std::string SerializeModel(const Model& model);

// A fingerprint of everything the model's file keeps (its name, its content, and the names
// of the models it lists, as the file writes them), taken by the same walk that writes the
// file: two models with the same fingerprint write the same file. It costs a small part of
// writing the text, so that a save can tell the models that changed since they were last
// written from those that did not.
struct ModelFingerprint {
  std::uint64_t hash = 0;
  std::size_t length = 0;  // of what was hashed
  bool operator==(const ModelFingerprint& other) const { return hash == other.hash && length == other.length; }
  bool operator!=(const ModelFingerprint& other) const { return !(*this == other); }
};
ModelFingerprint FingerprintModel(const Model& model);

// The file of a model in a folder: "name.ext" when it is there, else the highest version
// the folder keeps of it ("name.ext.N", N a whole number: the host's versioned file names);
// "" when there is neither. `file_name` is the model's file name in lower case.
std::string FindModelFile(const std::string& system_folder, const std::string& file_name);

// Reads the model file at a system path (a versioned file name reads as its model's), with
// `dropped` as ParseModel takes it; the file's text as it was read into *text when given.
bool LoadModelFile(const std::string& system_path, std::unique_ptr<Model>* model, std::string* error,
                   std::vector<std::string>* dropped = nullptr, std::string* text = nullptr);
// The same for the text of such a file, read elsewhere.
bool LoadModelText(const std::string& text, const std::string& system_path, std::unique_ptr<Model>* model,
                   std::string* error, std::vector<std::string>* dropped = nullptr);

// Writes the model's file into a folder (system path) under its file name. False, with
// the file as it was, when the model cannot be written for any reason (a text that is
// not UTF-8 included); it never throws.
bool SaveModelFile(const Model& model, const std::string& system_folder, std::string* error);

}  // namespace host
