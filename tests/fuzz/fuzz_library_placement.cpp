// The user library's data file as a placement reads it (userlib/library_placement.h): any
// file's reference rows drive the assembly step on a component in session, a part and an
// assembly with members, as far as the designer's picks (here none: the designer cancels).
// Whatever the rows hold (symbols, member paths, names, kinds, constraints, prompts), the
// step ends or is refused without a component placed, and the message area gets no text
// longer than it holds.
#include <memory>
#include <string>

#include "common/messages.h"
#include "fuzz_support.h"
#include "host/files/model_file.h"
#include "host/session/session.h"
#include "toolkit/handles.h"
#include "userlib/library_placement.h"
#include "win32/encoding.h"

namespace {

host::Model* Add(const std::string& json) {
  auto model = std::make_unique<host::Model>();
  std::string error;
  FUZZ_CHECK(host::ParseModel(json, model.get(), &error), error);
  return host::TheSession().AddModel(std::move(model));
}

size_t Components(const host::Model* model) {
  size_t count = 0;
  for (const auto& f : model->features()) count += f->component ? 1 : 0;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString input(fuzz::WriteInput("component.dat", fuzz::Text(data, size)));
  LibraryDataFile file;
  if (!ReadLibraryDataForPlacement(input, &file)) return 0;
  host::Session& session = host::TheSession();
  session.Reset();
  const char* const datums = R"("features": [{"id": 1, "type": "datum_plane", "name": "BOTTOM"},
      {"id": 3, "type": "datum_axis", "name": "A_1"}, {"id": 5, "type": "datum_point", "name": "PNT0"},
      {"id": 7, "type": "csys", "name": "CS0"})";
  host::Model* part = Add(std::string(R"({"format": "tarnis-model 1", "name": "pin", "type": "part", )") + datums + "]}");
  host::Model* assembly = Add(std::string(R"({"format": "tarnis-model 1", "name": "guide_set", "type": "assembly", )") +
                              datums + R"(, {"id": 12, "type": "component", "component": {"model": "pin.prt"}}]})");
  FUZZ_CHECK(part && assembly, "the components are in session");
  for (const host::Feature* f : assembly->features())
    if (f->component) assembly->LinkComponent(f->id, part);
  for (host::Model* component : {part, assembly}) {
    host::Model* target = Add(std::string(R"({"format": "tarnis-model 1", "name": "mold_)") +
                              (component == part ? "a" : "b") + R"(", "type": "assembly", )" + datums + "]}");
    FUZZ_CHECK(target, "the assembly is in session");
    ProAsmcomp placed{};
    const LibraryAssembly result =
        AssembleByLibraryReferences(reinterpret_cast<ProAssembly>(toolkit::HandleOf(target)),
                                    reinterpret_cast<ProSolid>(toolkit::HandleOf(component)), component == assembly,
                                    file.references, &placed);
    // Without a reference row the component stands at the default place; with one, the
    // designer would have to pick.
    FUZZ_CHECK(file.references.empty() ? result != LibraryAssembly::kEnded : result != LibraryAssembly::kPlaced,
               "without a pick nothing is placed");
    FUZZ_CHECK(file.references.empty() || Components(target) == 0, "a step that ended placed nothing");
    for (const std::string& text : session.messages().Texts())
      FUZZ_CHECK(win32::Utf8ToWide(text).size() <= static_cast<size_t>(kMessageAreaChars) + 8,
                 "a message-area text fits the area: " + text);
  }
  session.Reset();
  return 0;
}
