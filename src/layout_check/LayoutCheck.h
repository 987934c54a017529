#pragma once
// The layout check of a scene directory (addon-app --check-layout SCENE_DIR): every screen a user
// can reach (ScreenTour), in every offered language, on each phone size, laid out and held to the
// layout rules (LayoutRules). It prints one line per fault, naming the language, the phone, the
// screen, the rule and the object, and a last line that sums up.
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

struct Finding {
    std::string language;
    PhoneSize phone;
    std::string screen;
    Fault fault;
};

// All faults of the scene; a scene that does not load throws SceneFile::SceneLoadError.
std::vector<Finding> CheckScene(const std::string& sceneDir,
                                const std::vector<PhoneSize>& phones = DefaultPhones);

// Runs the check and prints its findings; returns the exit status: 0 without faults, 1 with
// some, 2 when the scene does not load.
int RunLayoutCheck(const std::string& sceneDir, std::ostream& out, std::ostream& err,
                   const std::vector<PhoneSize>& phones = DefaultPhones);

}  // namespace LayoutCheck
