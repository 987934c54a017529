/*
 * Drives a scene through each combination of offered language, phone, font scale and reachable
 * screen, and gathers the layout faults. CheckScene loads a fresh scene per combination, settles
 * it, brings it to the screen, fills the ad slots and hands it to CheckScreen, which applies the
 * rules again down the scroll views. Every scene stands on a CheckPlatform of its own, which has
 * to outlive it. RunLayoutCheck turns the findings into printed lines and an exit status.
 */
#include "layout_check/LayoutCheck.h"

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <map>
#include <sstream>

#include "ads/AdsController.h"
#include "engine/ui/ScrollRect.h"
#include "language/NowLanguage.h"
#include "layout_check/CheckPlatform.h"
#include "layout_check/ScreenTour.h"
#include "scene/SceneLoadError.h"
#include "scene/SceneLoader.h"
#include "system/AllTypes.h"
#include "utils/SaveZoneFitter.h"

namespace LayoutCheck {

namespace {

using Language::LanguageId;

Platform::PhoneProfileScreen::Profile Profile(PhoneSize phone) {
    Platform::PhoneProfileScreen::Profile profile;
    profile.width = phone.width;
    profile.height = phone.height;
    return profile;
}

// The scene as the app shapes it for a phone: the canvas keeps its width and takes the phone's
// aspect.
std::unique_ptr<Engine::Scene> Load(const std::string& sceneDir, CheckPlatform& platform) {
    auto scene = SceneFile::SceneLoader(SceneFile::BuiltInTypes())
                     .LoadDirectory(sceneDir, &platform.Services());
    const Engine::Vector2 canvas = scene->CanvasSize();
    const Platform::IScreen& screen = platform.Screen();
    // A canvas 1080 units wide on a 720x1280 phone becomes 1080 * 1280 / 720 = 1920 units high.
    scene->SetCanvasSize({canvas.x, canvas.x * static_cast<float>(screen.Height()) /
                                        static_cast<float>(screen.Width())});
    return scene;
}

ScreenGeometry GeometryOf(const Engine::Scene& scene, const Platform::IScreen& screen) {
    // Load keeps the canvas width, so the width alone gives the ratio: 1080 units over 720 pixels
    // are 1.5 units per pixel, and at a density of 2 that makes 3 units per dp.
    const float unitsPerPixel = scene.CanvasSize().x / static_cast<float>(screen.Width());
    ScreenGeometry g;
    g.unitsPerDp = unitsPerPixel * screen.Density();
    std::vector<AD::AdsController*> ads;
    scene.Root().GetComponentsInChildren(ads);
    // Without an ads controller bannerTop stays 0, which the rules read as no banner.
    if (!ads.empty())
        g.bannerTop =
            (screen.SafeArea().y + Utils::SaveZoneFitter::BannerReserve(screen)) * unitsPerPixel;
    return g;
}

// The screen as laid out, and again at every page of each clamped scroll view whose content does
// not fit (controls and texts below the fold count as much as those above it).
std::vector<std::pair<std::string, Fault>> CheckScreen(Engine::Scene& scene,
                                                       const ScreenGeometry& geometry) {
    std::vector<std::pair<std::string, Fault>> faults;
    auto check = [&](const std::string& where) {
        for (Fault& f : CheckLaidOutScene(scene, geometry))
            faults.emplace_back(where, std::move(f));
    };
    check("");
    std::vector<Engine::ScrollRect*> scrolls;
    scene.Root().GetComponentsInChildren(scrolls, false);
    for (Engine::ScrollRect* scroll : scrolls) {
        if (!scroll->clamped || !scroll->vertical || !scroll->content) continue;
        const Engine::Rect view = scroll->Object().Transform().WorldRect();
        const Engine::Vector2 start = scroll->content->anchoredPosition;
        // Moves on by 80% of the view, so neighbouring pages share a fifth and a control cut at
        // one page's edge can show whole on the next. With a view of 1000 and content of 2500, the
        // content's lower edge starts 1500 below the view's, then 700, then Clamp stops it at the
        // end: two scrolled pages. The bound ends the loop even when the content's end never comes
        // into view.
        for (int page = 1; page < 20; ++page) {
            const float before = scroll->content->WorldRect().y;
            if (before >= view.y - 0.5f) break;  // the content's end is in view
            scroll->content->anchoredPosition.y += view.height * 0.8f;
            scroll->Clamp();
            check(", " + scroll->Object().Name() + " scrolled " + std::to_string(page) +
                  (page == 1 ? " page" : " pages"));
        }
        // Put back so that the next scroll view is checked with this one at its starting position.
        scroll->content->anchoredPosition = start;
    }
    return faults;
}

std::string PhoneName(PhoneSize p) {
    return std::to_string(p.width) + "x" + std::to_string(p.height);
}

}  // namespace

std::vector<Finding> CheckScene(const std::string& sceneDir, const std::vector<PhoneSize>& phones,
                                const std::vector<float>& fontScales) {
    const std::string assets =
        (std::filesystem::path(sceneDir) / SceneFile::SceneLoader::AssetsFolderName).string();
    std::vector<float> scales = fontScales;
    // Ascending order is what lets a fault be reported at its smallest scale, and unique drops
    // only neighbouring equals: 2, 1, 1 becomes 1, 2.
    std::sort(scales.begin(), scales.end());
    scales.erase(std::unique(scales.begin(), scales.end()), scales.end());
    std::vector<Finding> findings;
    for (const LanguageId language : Language::NowLanguage::OfferedLanguages()) {
        for (const PhoneSize phone : phones) {
            std::vector<Screen> screens;
            {
                CheckPlatform platform(assets, Profile(phone), language);
                // This scene is only read for its list of screens and is gone after this
                // statement; each screen's reach is later run on other copies.
                screens = ScreensOf(*Load(sceneDir, platform));
            }
            // A fault shows once per language and phone: on the first screen, at the smallest
            // font scale (its sizes grow with the scale; its rule and object do not).
            std::vector<Fault> seen;
            // Holds faults of finished scales only. A text that overflows by 10 at scale 1 and by
            // 40 at 1.3 has differing details, so it is matched here by rule and object.
            std::vector<Fault> seenAtSmallerScale;
            auto sameObject = [](const Fault& a, const Fault& b) {
                return a.rule == b.rule && a.path == b.path;
            };
            for (const float scale : scales) {
                const std::size_t firstOfThisScale = seen.size();
                for (const Screen& screen : screens) {
                    // Declared before the scene, so the scene is destroyed first, while its
                    // services still exist.
                    CheckPlatform platform(assets, Profile(phone), language, scale);
                    auto scene = Load(sceneDir, platform);
                    // A screen's reach starts from the settled first page, so this has to come
                    // before it.
                    Settle(*scene, SettleSeconds);
                    screen.reach(*scene);
                    ShowNativeAdSlots(*scene);
                    Settle(*scene, 0.1f);
                    auto faults = CheckScreen(*scene, GeometryOf(*scene, platform.Screen()));
                    // Errors the scene logged count as faults too, so a hook that failed on the
                    // way to a screen cannot go unnoticed.
                    for (const std::string& error : platform.Errors())
                        faults.emplace_back("", Fault{"scene error", "", error});
                    for (auto& [where, f] : faults) {
                        // Compares rule, path and detail, so within one scale the same object is
                        // reported again when its detail differs.
                        if (std::find(seen.begin(), seen.end(), f) != seen.end()) continue;
                        if (std::any_of(seenAtSmallerScale.begin(), seenAtSmallerScale.end(),
                                        [&](const Fault& s) { return sameObject(s, f); }))
                            continue;
                        // Copied before the next statement moves the fault away.
                        seen.push_back(f);
                        findings.push_back({Language::ToString(language), phone, scale,
                                            screen.name + where, std::move(f)});
                    }
                }
                // Merged only once all screens of this scale are done; merging earlier would hide
                // a differing detail on a later screen of the same scale.
                seenAtSmallerScale.insert(
                    seenAtSmallerScale.end(),
                    seen.begin() + static_cast<std::ptrdiff_t>(firstOfThisScale), seen.end());
            }
        }
    }
    return findings;
}

std::string FontScaleName(float scale) {
    std::ostringstream text;
    text << std::setprecision(3) << scale;
    return text.str();
}

int RunLayoutCheck(const std::string& sceneDir, std::ostream& out, std::ostream& err,
                   const std::vector<PhoneSize>& phones, const std::vector<float>& fontScales) {
    std::vector<Finding> findings;
    try {
        // Only a failed load becomes status 2; other exceptions pass on to the caller.
        findings = CheckScene(sceneDir, phones, fontScales);
    } catch (const SceneFile::SceneLoadError& e) {
        err << "addon-app: " << e.what() << "\n";
        return 2;
    }
    for (const Finding& f : findings) {
        out << sceneDir << ": " << f.language << " " << PhoneName(f.phone) << " font scale "
            << FontScaleName(f.fontScale) << ", " << f.screen << ": " << f.fault.rule << ": "
            << (f.fault.path.empty() ? "" : f.fault.path + " ") << f.fault.detail << "\n";
    }
    std::string sizes;
    for (const PhoneSize p : phones) sizes += (sizes.empty() ? "" : ", ") + PhoneName(p);
    // Sorted and stripped of repeats as in CheckScene, so the summary names the scales that were
    // really checked, each once.
    std::vector<float> scales = fontScales;
    std::sort(scales.begin(), scales.end());
    scales.erase(std::unique(scales.begin(), scales.end()), scales.end());
    std::string scaleNames;
    for (const float s : scales) scaleNames += (scaleNames.empty() ? "" : ", ") + FontScaleName(s);
    out << sceneDir << ": layout check on " << sizes << " at font scale"
        << (scales.size() == 1 ? " " : "s ") << scaleNames << " in every offered language: "
        << (findings.empty() ? "no faults" : std::to_string(findings.size()) + " faults") << "\n";
    return findings.empty() ? 0 : 1;
}

}  // namespace LayoutCheck
