/*
 * Draws one plate of the side section per function, in three steps: a Bores is built from the
 * scale and the global record, the bores crossing each of the plate's two faces are collected in
 * FaceOpenings, and DrawPlate strokes the long edges and the broken faces. The helpers in the
 * unnamed namespace hold opening rules that several plates share. Nothing is kept between calls,
 * so a changed record shows at the next drawing. Plates that touch apply matching rules to the
 * joint between them, so a rule changed for one face has to be followed to the face it meets.
 */
#include "moldbase/dialog/preview_plates.h"

#include "moldbase/dialog/preview_model.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"

namespace {

// The bores a plate face may show, at scale s, and the switches that choose them.
class Bores {
 public:
  // Built afresh in each outline function: the switches below are fixed at this moment, while the
  // diameters are read from the record when a bore is asked for.
  explicit Bores(double s) : s_(s), rows_(PreviewRowsAt(s)), r_(MoldBaseRecord) {}

  FaceOpening SupportPin() const { return BoreOpening(rows_.supportPin, Mm(r_.DIA_SUPPORTPIN), s_); }
  FaceOpening GuidePin() const { return BoreOpening(rows_.guidePin, Mm(r_.DIA_GPIN), s_); }
  FaceOpening CavityScrew() const { return BoreOpening(rows_.screw, Mm(r_.DIA_CVSCREW), s_); }
  FaceOpening CoreScrew() const { return BoreOpening(rows_.screw, Mm(r_.DIA_CRSCREW), s_); }
  FaceOpening CoreScrewLower() const { return BoreOpening(rows_.lowerScrew, Mm(r_.DIA_CRSCREW), s_); }
  FaceOpening SpaceBlockScrew() const { return BoreOpening(rows_.screw, Mm(r_.DIA_SBSCREW), s_); }
  FaceOpening SpaceBlockScrewLower() const { return BoreOpening(rows_.lowerScrew, Mm(r_.DIA_SBSCREW), s_); }
  FaceOpening ReturnPin() const { return BoreOpening(rows_.returnPin, Mm(r_.DIA_RP), s_); }
  FaceOpening EjectorGuidePin() const { return BoreOpening(rows_.ejectorGuidePin, Mm(r_.DIA_EGP), s_); }
  FaceOpening EjectorScrew() const { return BoreOpening(rows_.ejectorScrew, Mm(r_.DIA_EPSCREW), s_); }
  // Both centre sleeves lie on the guide pin's row; the cavity side takes diameter 2 and the core
  // side diameter 1.
  FaceOpening CavitySleeve() const { return BoreOpening(rows_.guidePin, Mm(r_.DIA_CENTERSLEEVE2), s_); }
  FaceOpening CoreSleeve() const { return BoreOpening(rows_.guidePin, Mm(r_.DIA_CENTERSLEEVE1), s_); }
  // The ejector guide pin's bush at the joint of the two ejector plates.
  FaceOpening EjectorGuidePinBush() const {
    // The half height is the pin's radius plus the bush wall, scaled once as a sum. A 20 mm pin
    // with a 5 mm wall at scale 0.4 gives (10 + 5) * 0.4 = 6 pixels on either side of the row.
    return FaceOpening{rows_.ejectorGuidePin,
                       PreviewPixels((Mm(r_.DIA_EGP) / 2 + Mm(ComponentCatalogueData.EGPDATA_6)) * s_)};
  }

  // These initialisers name MoldBaseRecord directly because members are initialised in declaration
  // order: r_ is declared further down and is not yet bound when they run.
  bool pinPoint = PinPointBores();
  bool hasco = GuideSupplierIsHasco();
  bool simplified = MoldBaseRecord.MBTYPE == kSimplifiedPinPointGate;
  bool openSupportPlate = IsYes(MoldBaseRecord.OPEN_SP);
  bool supportPlate = IsYes(MoldBaseRecord.SUPPORT_PLT);
  // Ejector plates count only together with space blocks; DrawPreviewSection makes the same double
  // test before it draws them.
  bool ejectorPlates = IsYes(MoldBaseRecord.EJPLATE) && IsYes(MoldBaseRecord.SPACEBLOCK);
  bool ejectorGuidePins = IsYes(MoldBaseRecord.EGP);
  bool coreSidePins = MoldBaseRecord.GPINLOCATION == "Core_Side";

 private:
  double s_;
  PreviewRows rows_;
  const MoldBaseRecordType& r_;
};

// Only the two long edges. The vertical ones belong to FaceOpenings::Draw, since they may be
// interrupted.
void DrawEdges(CDC* dc, int x1, int y1, int x2, int y2) {
  DrawLine(dc, x1, y1, x2, y1);
  DrawLine(dc, x1, y2, x2, y2);
}

// A plate: its top and bottom edges, then its face x1 toward the core side and its face x2
// toward the cavity side with their openings.
int DrawPlate(CDC* dc, int x1, int y1, int x2, int y2, const FaceOpenings& coreFace, const FaceOpenings& cavityFace) {
  DrawEdges(dc, x1, y1, x2, y2);
  coreFace.Draw(dc, x1, y1, y2);
  cavityFace.Draw(dc, x2, y1, y2);
  return 0;
}

// The openings the cavity-side plates share: the support pin of the pin-point gates, else
// the cavity screw, then the cavity centre sleeve of HASCO's large gate and hot runner.
FaceOpenings CavityPlateFace(const Bores& b) {
  FaceOpenings face;
  face.Add(b.pinPoint ? b.SupportPin() : b.CavityScrew());
  if (b.hasco && !b.pinPoint) face.Add(b.CavitySleeve());
  return face;
}

// The support plate's face toward the space blocks (also the core added plate's without a
// support plate).
FaceOpenings SupportPlateCoreFace(const Bores& b) {
  // The core screw is added here without asking for OPEN_SP, whereas the faces toward the B plate
  // drop it when OPEN_SP is set.
  FaceOpenings face;
  face.Add(b.pinPoint ? b.SupportPin() : b.CoreScrew());
  if (b.ejectorGuidePins && b.ejectorPlates) face.Add(b.EjectorGuidePin());
  if (b.ejectorPlates) face.Add(b.ReturnPin());
  if (b.pinPoint) face.Add(b.CoreScrewLower());
  else if (b.hasco) face.Add(b.CoreSleeve());
  return face;
}

// Items 2 to 5 of the faces toward the B plate of the support plate and the core added plate.
void AddCoreFaceTowardB(const Bores& b, FaceOpenings* face) {
  // The guide pin can be added only once, as its two tests need opposite values of
  // openSupportPlate. With OPEN_SP off, a pin-point gate gets the lower core screw; the other
  // gates get the guide pin, except when the pin is on the core side and the supplier is not
  // HASCO. With OPEN_SP on, the simplified gate gets neither.
  if (b.ejectorPlates) face->Add(b.ReturnPin());
  if (b.openSupportPlate && !b.simplified) face->Add(b.GuidePin());
  if (b.pinPoint && !b.openSupportPlate) face->Add(b.CoreScrewLower());
  if (!b.pinPoint && !b.openSupportPlate && (b.hasco || !b.coreSidePins)) face->Add(b.GuidePin());
}

// The stripper plate's faces and the B plate's face toward the A plate.
FaceOpenings PartingFace(const Bores& b) {
  // Used for both sides of the parting line, so one rule decides for the stripper plate and the B
  // plate. The simplified gate has no guide pin to let through.
  FaceOpenings face;
  if (b.pinPoint) face.Add(b.SupportPin());
  if (!b.simplified) face.Add(b.GuidePin());
  return face;
}

}  // namespace

int DrawTopClampPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2) {
  const Bores b(s);
  // The second, empty set leaves the outer face x2 without openings, as nothing lies beyond it.
  DrawPlate(dc, x1, y1, x2, y2, CavityPlateFace(b), FaceOpenings());
  if (b.hasco && !b.pinPoint) {  // the sleeve's bore through the whole plate
    // The two lines join the ends of the gap in face x1 to the outer face. With the row at 300 and
    // a half height of 8 they run at y 292 and 308.
    const FaceOpening sleeve = b.CavitySleeve();
    DrawLine(dc, x1, sleeve.row - sleeve.half, x2, sleeve.row - sleeve.half);
    DrawLine(dc, x1, sleeve.row + sleeve.half, x2, sleeve.row + sleeve.half);
  }
  return 0;
}

int DrawAPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2) {
  const Bores b(s);
  // parting is the face x1 toward the B plate, back the face x2 toward the top clamp plate.
  FaceOpenings parting, back;
  if (b.pinPoint) {
    parting.Add(b.SupportPin());
    if (MoldBaseRecord.MBTYPE == kPinPointGate) parting.Add(b.GuidePin());
  } else {
    parting.Add(b.GuidePin());
  }
  // The support pin and the cavity screw come from the top clamp plate, so without that plate this
  // face stays closed on their rows. The HASCO sleeve below does not depend on it.
  if (HasTopClampPlate(MoldBaseRecord.MOLDBASETYPE)) back.Add(b.pinPoint ? b.SupportPin() : b.CavityScrew());
  if (b.hasco && !b.pinPoint) back.Add(b.CavitySleeve());
  return DrawPlate(dc, x1, y1, x2, y2, parting, back);
}

int DrawCavityAddedPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2) {
  // One set serves both faces because what enters this plate also leaves it.
  const FaceOpenings face = CavityPlateFace(Bores(s));
  return DrawPlate(dc, x1, y1, x2, y2, face, face);
}

int DrawRunnerStripperPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2) {
  // Shares the added plate's rules, so a change to that function's openings also changes this
  // plate.
  return DrawCavityAddedPlateOutline(dc, s, x1, y1, x2, y2);
}

int DrawBPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2) {
  const Bores b(s);
  FaceOpenings back;
  if (b.pinPoint) back.Add(b.SupportPin());
  else if (!b.openSupportPlate && !IsYes(MoldBaseRecord.CORE_ADDITION_PLT1)) back.Add(b.CoreScrew());
  // With a support plate in the stack the ejector guide pin opens that plate's core-side face and
  // not this one.
  if (b.ejectorGuidePins && !b.supportPlate && b.ejectorPlates) back.Add(b.EjectorGuidePin());
  // From here on the tests are those of AddCoreFaceTowardB, which serves the plates lying against
  // this face. Change the two together, or the joint shows a bore open on one side and closed on
  // the other.
  if (b.ejectorPlates) back.Add(b.ReturnPin());
  if (b.openSupportPlate && !b.simplified) back.Add(b.GuidePin());
  if (b.pinPoint && !b.openSupportPlate) back.Add(b.CoreScrewLower());
  if (!b.pinPoint && !b.openSupportPlate && (b.hasco || !b.coreSidePins)) back.Add(b.GuidePin());
  return DrawPlate(dc, x1, y1, x2, y2, back, PartingFace(b));
}

int DrawStripperPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2) {
  const FaceOpenings face = PartingFace(Bores(s));
  return DrawPlate(dc, x1, y1, x2, y2, face, face);
}

int DrawSupportPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2) {
  const Bores b(s);
  // front is the face x2 toward the B plate; the face toward the space blocks comes ready from
  // SupportPlateCoreFace.
  FaceOpenings front;
  if (b.pinPoint) front.Add(b.SupportPin());
  else if (!b.openSupportPlate) front.Add(b.CoreScrew());
  AddCoreFaceTowardB(b, &front);
  return DrawPlate(dc, x1, y1, x2, y2, SupportPlateCoreFace(b), front);
}

int DrawCoreAddedPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2) {
  const Bores b(s);
  FaceOpenings back = SupportPlateCoreFace(b);
  if (b.supportPlate) {  // behind it the support plate, not the space blocks
    // Starts again from an empty set: the openings meant for the space blocks, such as the ejector
    // guide pin's, would otherwise remain on a face that now meets the support plate.
    back = FaceOpenings();
    if (b.pinPoint) back.Add(b.SupportPin());
    else if (!b.openSupportPlate) back.Add(b.CoreScrew());
    if (b.ejectorPlates) back.Add(b.ReturnPin());
    if (b.openSupportPlate && !b.simplified) back.Add(b.GuidePin());
  }
  FaceOpenings front;
  if (b.pinPoint) front.Add(b.SupportPin());
  else if (!b.openSupportPlate && !b.supportPlate) front.Add(b.CoreScrew());
  AddCoreFaceTowardB(b, &front);
  return DrawPlate(dc, x1, y1, x2, y2, back, front);
}

int DrawSpaceBlockOutlines(CDC* dc, double s, int x1, int y1, int x2, int y2) {
  const Bores b(s);
  const MoldBaseRecordType& r = MoldBaseRecord;
  const int c = PreviewCentreRow();
  const double w = Mm(r.MBWIDTH), wsb = Mm(r.WIDTH_SB);
  // Rows grow downward, so the upper block ends above the centre row. Width 400, block 60 and
  // offset 0 at scale 0.5 give (200 - 60) * 0.5 = 70 pixels above it; an offset of 10 makes that
  // 65, moving the edge toward the centre. The upper block uses offset X2, the lower one X1.
  const int upperInner = c - PreviewPixels((w / 2 - wsb - Mm(r.OFFSETEP_X2)) * s);
  const int lowerInner = c + PreviewPixels((w / 2 - wsb - Mm(r.OFFSETEP_X1)) * s);
  // The upper block, from y1 down to its inner edge.
  FaceOpenings upperBack, upperFront;
  // Which screw lies on which row has to agree with ScrewOf in the screw drawing: pin-point gates
  // have the space-block screw on the upper row and the core screw on the lower one, the other
  // gates the reverse.
  upperBack.Add(b.pinPoint ? b.SpaceBlockScrew() : b.CoreScrew());
  if (b.pinPoint) upperFront.Add(b.SupportPin());
  else if (!b.openSupportPlate) upperFront.Add(b.CoreScrew());
  DrawPlate(dc, x1, y1, x2, upperInner, upperBack, upperFront);
  // The lower block, from its inner edge down to y2.
  FaceOpenings lowerBack, lowerFront;
  if (b.pinPoint) {
    lowerFront.Add(b.CoreScrewLower());
    lowerBack.Add(b.CoreScrewLower());
  } else if (b.hasco) {
    lowerFront.Add(b.CoreSleeve());
    lowerBack.Add(b.CoreSleeve());
  } else {
    // Added to the back face only, so the space-block screw is shown ending inside the block.
    lowerBack.Add(b.SpaceBlockScrewLower());
  }
  return DrawPlate(dc, x1, lowerInner, x2, y2, lowerBack, lowerFront);
}

int DrawBottomClampPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2) {
  const Bores b(s);
  // Only the inner face x2 gets openings, and they repeat the choices made for the back faces of
  // the space blocks it carries.
  FaceOpenings inner;
  inner.Add(b.pinPoint ? b.SpaceBlockScrew() : b.CoreScrew());
  if (b.ejectorGuidePins && b.ejectorPlates) inner.Add(b.EjectorGuidePin());
  if (b.pinPoint) inner.Add(b.CoreScrewLower());
  else inner.Add(b.hasco ? b.CoreSleeve() : b.SpaceBlockScrewLower());
  return DrawPlate(dc, x1, y1, x2, y2, FaceOpenings(), inner);
}

int DrawEjectorRetainerPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2) {
  const Bores b(s);
  FaceOpenings back, front;
  // This face x1 meets the ejector plate's face x2, and both open for the same screw and the same
  // bush. The guide pin leaves the pair through the outer faces at its own, smaller diameter.
  back.Add(b.EjectorScrew());
  if (b.ejectorGuidePins) {
    back.Add(b.EjectorGuidePinBush());
    front.Add(b.EjectorGuidePin());
  }
  // The return pin opens the front face alone, because it starts at this plate's core-side face
  // and runs toward the B plate.
  front.Add(b.ReturnPin());
  return DrawPlate(dc, x1, y1, x2, y2, back, front);
}

int DrawEjectorPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2) {
  const Bores b(s);
  FaceOpenings back, front;
  // Counterpart of the retainer plate's back face; the two sets must stay equal, or the joint
  // closes over the screw or the bush.
  front.Add(b.EjectorScrew());
  if (b.ejectorGuidePins) {
    back.Add(b.EjectorGuidePin());
    front.Add(b.EjectorGuidePinBush());
  }
  return DrawPlate(dc, x1, y1, x2, y2, back, front);
}
