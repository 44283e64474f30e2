// The ejector the tests and benchmarks place into built molds: HASCO's round ejector pin of 4
// (Z40/4), no anti-rotation, one part a point, its catalogue values read from the shipped
// catalogue as the ejector definition reads them; and the picks of points of an assembly as
// the dialog hands them to the build. Header only: the tests and the benchmark programs both
// include it, each with the add-in's objects linked.
#pragma once

#include <string>
#include <vector>

#include "ejection/ejector_catalogue.h"
#include "ejection/ejector_placement.h"
#include "host/model/model.h"
#include "moldbase/record/moldbase_record.h"
#include "toolkit/handles.h"

namespace ejector_fixture {

class Catalogue : public EjectorCatalogueValues {
 public:
  CString ll;

 protected:
  CString& FittedLength() override { return ll; }
};

struct HascoRoundOf4 {
  Catalogue catalogue;
  EjectorDesign design;

  // The stack's heights: the ejector retainer plate's thickness, the height of the parting
  // plane over the pins' heads (ADTM1) and over the bottom clamp plate.
  HascoRoundOf4(const CString& erpThickness, const CString& epHeight, const CString& bpHeight) {
    catalogue.m_strSupplier = "HASCO";
    catalogue.m_strEjectorType = kRoundEJP;
    catalogue.ReadSizeData("4");
    catalogue.m_strSpec = "4";
    design.antiRotation = "NO";
    design.sizeName = "4";
    design.erpThickness = erpThickness;
    design.epClearance = "1";
    design.epHeight = epHeight;
    design.bpHeight = bpHeight;
    design.l1 = design.t1 = design.t2 = "0";
    design.angle = "90";
    design.orderNo = "Z40/4";
    design.sameModel = false;
  }
  // The heights of the mold base the record describes (a built base).
  static HascoRoundOf4 OnTheRecordsBase() {
    return HascoRoundOf4(MoldBaseRecord.THICKNESS_ERP, MoldBaseRecord.H_EP, MoldBaseRecord.H_BP);
  }
  // The heights of the template mold's core (folder "common").
  static HascoRoundOf4 OnTheTemplateCore() { return HascoRoundOf4("15", "115", "165"); }

  EjectorBuildOutcome PlaceInto(host::Model* assembly, const std::vector<EjectorPick>& picks) const {
    return BuildEjectors(toolkit::HandleOf(assembly), catalogue, design, picks);
  }
};

// A datum-point feature `name` of the assembly with a point at each place (its frame), every
// point picked: what the ejector definition hands to the build.
inline std::vector<EjectorPick> PickedPoints(host::Model* assembly, const std::string& name,
                                             const std::vector<host::Vec3>& at) {
  ProMdl handle = toolkit::HandleOf(assembly);
  EjectorPick pick;
  pick.path.owner = handle;
  pick.path.table_num = 0;
  const host::Feature* feature = assembly->AddFeature(host::feature_type::kDatumPoint, name, [&](host::Feature* f) {
    for (size_t i = 0; i < at.size(); ++i) {
      host::GeomItem point;
      point.id = assembly->NewId();
      point.type = host::ItemType::Point;
      point.name = name + std::to_string(i + 1);
      point.origin = at[i];
      f->items.push_back(point);
      pick.points.push_back({pick.path, {PRO_POINT, point.id, handle}, 0.0});
    }
  });
  pick.feature = {PRO_FEATURE, feature->id, handle};
  return {pick};
}

}  // namespace ejector_fixture
