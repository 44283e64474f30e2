// The dimension symbols of the injection machine's model (the customer folders'
// injector_machine.prt), which the injection machine dialog writes from the machine record,
// with what each is and where its value comes from. The ejector hole groups 2 to 10 have three
// symbols each: the hole, then the group's horizontal and vertical distances, but for groups 3
// and 9, which give the vertical first.
#pragma once

#include "common/template_symbol.h"

namespace injector_machine_template {

// The injection machine's model: its platen, tie bars and ejector holes, from the machine record.
namespace injector_machine {
// The path is relative and its backslashes are doubled for C++, so a root folder has to be put
// before it to reach the model.
inline constexpr char kFile[] = "mold_model\\common\\injector_machine.prt";
// The three fields are symbol, meaning and source. The source is plain text that nothing here
// evaluates, so editing it changes no dimension. The symbol takes a tenth of the count: 7 groups
// are 0.7 by this formula, not 7.
inline constexpr TemplateSymbol kEjectorGroupCount{"d0", "ejector group count", "EjectorGroupCount / 10"};
// The value above the limit is 0.1, not 1; by the wording, a tonnage of exactly 30000 is not yet
// over it.
inline constexpr TemplateSymbol kLargeMachine{"d1", "large machine", "0.1 over a clamp tonnage of 30000"};
// Rounding down comes before the factor 5, so the result moves in steps of 5: a width of 1030
// gives 41.2, then 41, then 205. A width below 25 gives 0.
inline constexpr TemplateSymbol kPlatenCorner{"d2", "platen corner", "5 x floor(0.04 x the platen width)"};
// An angle and not the 0 or 1 of InjectorMountingMode: horizontal mounting, mode 1 there, becomes
// 90 here.
inline constexpr TemplateSymbol kMountingAngle{"d3", "mounting angle", "0 mounted vertical, else 90"};
inline constexpr TemplateSymbol kPlatenWidth{"d4", "platen width", "PlateWidth"};
inline constexpr TemplateSymbol kPlatenHeight{"d5", "platen height", "PlateHeight"};
inline constexpr TemplateSymbol kMaxMoldHeight{"d10", "maximum mold height", "MaxMoldHeight"};
// Estimated from the platen width left over beside the horizontal tie bar space, since the source
// is no diameter field: width 1000 and space 700 leave 300, times 0.075 is 22.5, floored to 22,
// giving 110.
inline constexpr TemplateSymbol kTieBarDiameter{"d11", "tie bar diameter",
                                                "5 x floor(0.075 x (the platen width - TieBarSpaceH))"};
inline constexpr TemplateSymbol kTieBarSpaceH{"d12", "tie bar space H", "TieBarSpaceH"};
inline constexpr TemplateSymbol kTieBarSpaceV{"d13", "tie bar space V", "TieBarSpaceV"};
inline constexpr TemplateSymbol kLocatingRingHole{"d16", "locating ring hole", "LocationRingHoleDia"};
inline constexpr TemplateSymbol kCentreEjectorHole{"d18", "centre ejector hole", "CenterEjectorHoleDia"};
// Group g starts at index 3 x (g - 2) with symbol d(4g + 12), and its distances take the next two
// numbers: group 5 starts at index 9 with d32, then d33 and d34. The fourth number, such as d35,
// is left out. In groups 3 and 9 the first distance comes from GroupHoleDistV, so a row copied
// from another group would swap their two distances.
inline constexpr TemplateSymbol kEjectorGroups[] = {{"d20", "ejector group 2 hole", "GroupHoleDia[2]"},
                                                    {"d21", "ejector group 2 first distance", "GroupHoleDistH[2]"},
                                                    {"d22", "ejector group 2 second distance", "GroupHoleDistV[2]"},
                                                    {"d24", "ejector group 3 hole", "GroupHoleDia[3]"},
                                                    {"d25", "ejector group 3 first distance", "GroupHoleDistV[3]"},
                                                    {"d26", "ejector group 3 second distance", "GroupHoleDistH[3]"},
                                                    {"d28", "ejector group 4 hole", "GroupHoleDia[4]"},
                                                    {"d29", "ejector group 4 first distance", "GroupHoleDistH[4]"},
                                                    {"d30", "ejector group 4 second distance", "GroupHoleDistV[4]"},
                                                    {"d32", "ejector group 5 hole", "GroupHoleDia[5]"},
                                                    {"d33", "ejector group 5 first distance", "GroupHoleDistH[5]"},
                                                    {"d34", "ejector group 5 second distance", "GroupHoleDistV[5]"},
                                                    {"d36", "ejector group 6 hole", "GroupHoleDia[6]"},
                                                    {"d37", "ejector group 6 first distance", "GroupHoleDistH[6]"},
                                                    {"d38", "ejector group 6 second distance", "GroupHoleDistV[6]"},
                                                    {"d40", "ejector group 7 hole", "GroupHoleDia[7]"},
                                                    {"d41", "ejector group 7 first distance", "GroupHoleDistH[7]"},
                                                    {"d42", "ejector group 7 second distance", "GroupHoleDistV[7]"},
                                                    {"d44", "ejector group 8 hole", "GroupHoleDia[8]"},
                                                    {"d45", "ejector group 8 first distance", "GroupHoleDistH[8]"},
                                                    {"d46", "ejector group 8 second distance", "GroupHoleDistV[8]"},
                                                    {"d48", "ejector group 9 hole", "GroupHoleDia[9]"},
                                                    {"d49", "ejector group 9 first distance", "GroupHoleDistV[9]"},
                                                    {"d50", "ejector group 9 second distance", "GroupHoleDistH[9]"},
                                                    {"d52", "ejector group 10 hole", "GroupHoleDia[10]"},
                                                    {"d53", "ejector group 10 first distance", "GroupHoleDistH[10]"},
                                                    {"d54", "ejector group 10 second distance", "GroupHoleDistV[10]"}};
// A symbol declared above but missing here would not reach kTables. The order is that of the
// declarations, by rising symbol number, with the 12 single symbols first and then the 27 of the
// ejector groups.
inline constexpr auto kAll = AllSymbols(kEjectorGroupCount, kLargeMachine, kPlatenCorner, kMountingAngle, kPlatenWidth,
                                        kPlatenHeight, kMaxMoldHeight, kTieBarDiameter, kTieBarSpaceH, kTieBarSpaceV,
                                        kLocatingRingHole, kCentreEjectorHole, kEjectorGroups);
}  // namespace injector_machine

// The table.
inline constexpr TemplateSymbols kTables[] = {
    TemplateTable(injector_machine::kFile, injector_machine::kAll),
};

}  // namespace injector_machine_template
