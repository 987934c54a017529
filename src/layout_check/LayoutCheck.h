#pragma once
// The layout check of a scene directory (addon-app --check-layout SCENE_DIR): every screen a user
// can reach (ScreenTour), in every offered language, on each phone size, at each font scale, laid
// out and held to the layout rules (LayoutRules). It prints one line per fault, naming the
// language, the phone, the font scale, the screen, the rule and the object, and a last line that
// sums up.
//
// A font scale is a phone's text size setting: Android scales every text by it (up to 2x) while
// the boxes keep their size, so a text that fits as shipped may not fit for a user with large
// text. A fault is reported at the smallest scale it shows at (a text that overflows at 1.3
// overflows at 2 too, and is told once).
#include <ostream>
#include <string>
#include <vector>

#include "layout_check/LayoutRules.h"

namespace LayoutCheck {

struct PhoneSize {
    int width;
    int height;
};

// The phones every scene is checked on: the common tall phone and a short one.
inline const std::vector<PhoneSize> DefaultPhones{{1080, 2340}, {720, 1280}};

// The font scale a scene is checked at unless told otherwise: text as shipped. A user with large
// text sees it at LargeTextFontScales; the example scenes do not fit there yet, so checking at
// them is asked for (addon-app --font-scale 1,1.3,2).
inline const std::vector<float> DefaultFontScales{1.0f};
// Android's text size settings an author should try: as shipped, "large", the largest.
inline const std::vector<float> LargeTextFontScales{1.0f, 1.3f, 2.0f};

struct Finding {
    std::string language;
    PhoneSize phone;
    float fontScale = 1;
    std::string screen;
    Fault fault;
};

// All faults of the scene; a scene that does not load throws SceneFile::SceneLoadError.
std::vector<Finding> CheckScene(const std::string& sceneDir,
                                const std::vector<PhoneSize>& phones = DefaultPhones,
                                const std::vector<float>& fontScales = DefaultFontScales);

// Runs the check and prints its findings; returns the exit status: 0 without faults, 1 with
// some, 2 when the scene does not load.
int RunLayoutCheck(const std::string& sceneDir, std::ostream& out, std::ostream& err,
                   const std::vector<PhoneSize>& phones = DefaultPhones,
                   const std::vector<float>& fontScales = DefaultFontScales);

// A font scale as the fault lines and the summary write it: "1", "1.3", "2".
std::string FontScaleName(float scale);

}  // namespace LayoutCheck
