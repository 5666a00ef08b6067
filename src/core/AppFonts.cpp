/*
 * Maps the font names used by scenes and code onto a handful of installed font files, several
 * names to a file. CommonMain and RecordsWait both call registerAppFonts() from their
 * constructors, so it can run more than once, with the same pairs each time.
 */
#include "core/AppFonts.h"

#include "platform/text/Fonts.h"

#include <initializer_list>

namespace pellamor {
namespace {

constexpr std::string_view FONT_FOLDER = "/usr/share/fonts";

// The file is relative to the font folder; an absolute path would replace the folder when the two
// are joined.
void registerFace(std::string_view file, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        Fonts::instance().registerOutlineFont(name, std::filesystem::path(FONT_FOLDER) / file);
    }
}

}  // namespace

void registerAppFonts() {
    // No name stands in two of these lists, so the order of the calls decides nothing. A new name
    // needs adding to one list only: "HeaderFont" and "CHANTICL", for instance, both lead to
    // lobster.otf.
    registerFace("opentype/league-spartan/LeagueSpartan-ExtraBold.otf",
                 {"TheBoldFont", "LemonMilk", "PlaneCrash", "Insanibc", "GILLUBCD", "KOMIKAX", "Walrus_Bold",
                  "BerlinDemiBold", "University"});
    registerFace("opentype/league-spartan/LeagueSpartan-Bold.otf", {"LeagueSpartanBold", "DiogenesFont", "EgyptFont"});
    registerFace("opentype/lobster/lobster.otf", {"HeaderFont", "CaribbeanFont", "CHANTICL"});
    registerFace("opentype/lobstertwo/LobsterTwo-Bold.otf",
                 {"PorkysFont", "HauntingAttraction", "IrishBold", "BreeSerif"});
    registerFace("opentype/bebas-neue/BebasNeue-Bold.otf",
                 {"AmericanPurposeFont", "AmericanPurpose", "Bebas", "MyriadProBoldCondensedFont", "AngelaNarrow"});
    registerFace("truetype/quicksand/Quicksand-Bold.ttf",
                 {"ArialBoldBold", "CloudyChanceFont", "DSMarkerFelt", "ARESSENCE", "Souses"});
    registerFace("truetype/croscore/Arimo-Bold.ttf", {"ArimoBold", "MyriadProBoldFont", "MinionProBold"});
    // "Verdana" is the platform's default font, which is this face too.
    registerFace("truetype/croscore/Arimo-Regular.ttf", {"MyriadProRegularFont"});
}

}  // namespace pellamor
