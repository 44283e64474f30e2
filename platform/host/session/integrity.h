// Whether a model is whole: its own records hold only what it holds, what it refers to in
// other models of the session is there, and its file reads back as the model it was written
// from. Every save holds each file it writes to reading back (host/session/session.cpp), the Debug
// builds of the command-line host check every model's records and references after every step
// of a session, and `check-mold` names what it finds in the models of the mold it checks.
//
// What is checked:
// - a UDF group's records: every feature it lists is a feature of the model, every cut it
//   lists one of its features, a group lists a feature or a component stands on it; a
//   component placed by a group names a group of the model; a feature's parents and a
//   dimension's feature are features of the model;
// - references into the session: the items a group was placed on, the items a feature was
//   made from (a quilt cut's tool), the items a component is constrained to (by the ids its
//   constraints keep), and the cuts a group made in the parts it intersected, where the path of
//   the reference leads to them now. A reference whose recorded top is not in
//   session (a part opened without its assembly) is not judged;
// - the file: written, read back by the reader that opens it (refusing nothing, dropping
//   nothing) and written again, it is the same text.
#pragma once

#include <string>
#include <vector>

#include "host/model/model.h"

namespace host {

// What is wrong with the model's own records and its references into the session, one text
// each ("T1_A_PLATE.PRT: group 10003 (SHD_HOLE): ..."); empty when it is whole.
std::vector<std::string> IntegrityFaults(const Model& model);

// Whether a model file's text reads back by the reader that opens it, refusing nothing and
// dropping nothing (into *read when given); else false with why ("it does not read back: ...").
// The text is parsed once; what the host holds already of `written`, the model it was written
// from (its relations parsed), is not built again, and the solids' descriptions are not kept.
// Where only the verdict is asked (no *read: a save's read-back), the text is judged without
// building the model it reads as (JudgeModelText), and a text the session read back before,
// its model's name aside, is known without reading it again (the name as the writer writes a
// valid one).
bool TextReadsBack(const std::string& text, std::string* why, Model* read = nullptr, const Model* written = nullptr);
// Makes a text known to read back, as TextReadsBack would find it: a model file's text the
// reader took whole, dropping nothing.
void KnownToReadBack(const std::string& text);
// Whether it reads back so as a model the writer writes as the same text (once the reader has
// taken the solids' descriptions as it keeps them); else false with why. With `written`, the
// model the text was written from, the model read is compared with it by their fingerprints
// first, and written again only where they differ.
bool TextRoundTrips(const std::string& text, std::string* why, const Model* written = nullptr);
// The same for the file the model writes now; the verdict is kept by the text (its hashes,
// its model's name aside), so that a file written as it was before and checked is not read
// back again, nor by a save after it; and by the model's fingerprint where its file got one the
// session keeps, so that a model that stayed as its file was written or read (a second check of
// an unchanged mold) is not written again either. A save's read-back judges only whether its
// text reads back: the first check after it reads the text.
bool FileRoundTrips(const Model& model, std::string* why);

// IntegrityFaults of every model in session, in session order: the check the Debug builds of
// the command-line host make after every step (its files are held to round-trip where they
// are written, by every save).
std::vector<std::string> SessionIntegrityFaults();

}  // namespace host
