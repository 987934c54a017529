// Scene fields of the add-on page: the description record, its filler, the screenshot fitter and
// the snapping carousel.
#include "addon_page/AddonPageTypes.h"

#include <stdexcept>

#include "addon_load/AddonLoadFields.h"
#include "addon_load/AddonLoader.h"
#include "addon_page/AddonPageInformationAsset.h"
#include "addon_page/FillerInAddonPage.h"
#include "addon_page/FixedScrollRect.h"
#include "addon_page/ImageController.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollRect.h"
#include "language/TextLocalization.h"
#include "scene/SceneAssets.h"
#include "scene/ValueError.h"
#include "scene/engine_types/RecordReaders.h"

namespace SceneFile {

namespace {

// The record on the object at `path` (from the scene's root), for a fill called by wiring or a
// script; the path is only known when the call runs.
const AddonPageFillIn::AddonPageInformation& InformationAt(const Engine::Scene& scene,
                                                           const std::string& path) {
    const Engine::GameObject* object = scene.Find(path);
    if (!object) throw std::invalid_argument("SetInformationToAddonPage: no object '" + path + "'");
    return object->RequireComponent<AddonPageInformationAsset>("AddonPageInformation");
}

// A loader that copies from the packaged assets copies the file of the add-on's name from the
// scene's assets folder (the app's packaged assets): without it, or with a file that is no add-on,
// every install ends in UnknownError on the phone. A loader without a name of its own takes the
// page's, so the page's name is checked then, at the page.
void CheckPackagedAddonsArePackaged(const Engine::Scene& scene, SceneCheckReport& report) {
    std::vector<const AddonLoad::AddonLoader*> loaders;
    scene.Root().GetComponentsInChildren(loaders);
    std::vector<const AddonPageInformationAsset*> pages;
    scene.Root().GetComponentsInChildren(pages);
    const auto check = [&](const Engine::Component& at, const std::string& field,
                           const std::string& name) {
        if (name.empty() || !AddonLoad::AddonLoader::NameProblem(name).empty()) return;
        try {
            report.Assets().AddonFilePath(name);
        } catch (const ValueError& e) {
            report.Problem(at, field,
                           std::string("the add-on is copied from the packaged assets "
                                       "(isLoadFromServer is false), but ") +
                               e.what() + "; put the add-on's file there");
        }
    };
    for (const AddonLoad::AddonLoader* loader : loaders) {
        if (loader->isLoadFromServer) continue;
        if (!loader->ModName().empty()) {
            check(*loader, "ModName", loader->ModName());
            continue;
        }
        for (const AddonPageInformationAsset* page : pages) check(*page, "modName", page->modName);
    }
}

// The add-on's file name is written twice: on its page (what the page describes) and in the
// loader (what is downloaded and opened). Two different names install another add-on than the
// page shows, so they must agree.
void CheckAddonNamesAgree(const Engine::Scene& scene, SceneCheckReport& report) {
    std::vector<const AddonPageInformationAsset*> pages;
    scene.Root().GetComponentsInChildren(pages);
    std::vector<const AddonLoad::AddonLoader*> loaders;
    scene.Root().GetComponentsInChildren(loaders);
    for (const AddonPageInformationAsset* page : pages) {
        for (const AddonLoad::AddonLoader* loader : loaders) {
            // A loader without a name of its own takes the page's when the page is filled.
            if (page->modName.empty() || loader->ModName().empty() ||
                page->modName == loader->ModName())
                continue;
            report.Problem(*page, "modName",
                           "the add-on is \"" + page->modName + "\" here but \"" +
                               loader->ModName() + "\" in AddonLoader.ModName of '" +
                               report.ObjectPath(*loader) + "'; write the same file name in both");
        }
    }
}

// The page's name is the one its filler gives the loader: a name no load can store is named at
// the page as well (AddonLoadTypes.cpp checks the loader's own).
void CheckPageAddonNamesCanBeStored(const Engine::Scene& scene, SceneCheckReport& report) {
    std::vector<const AddonPageInformationAsset*> pages;
    scene.Root().GetComponentsInChildren(pages);
    for (const AddonPageInformationAsset* page : pages) {
        if (page->modName.empty()) continue;
        if (const std::string problem = AddonLoad::AddonLoader::NameProblem(page->modName);
            !problem.empty())
            report.Problem(*page, "modName", problem + "; give the add-on another file name");
    }
}

}  // namespace

void RegisterAddonPageTypes(TypeRegistry& registry) {
    using namespace AddonPageFillIn;
    using Record = AddonPageInformation;

    // The loader's check of its own names (AddonLoadTypes.cpp) runs before these.
    registry.AddCheck(CheckPackagedAddonsArePackaged);
    registry.AddCheck(CheckAddonNamesAgree);
    registry.AddCheck(CheckPageAddonNamesCanBeStored);
    registry
        .Add<AddonPageInformationAsset>(
            "AddonPageInformation", "the add-on's description record, which the page filler shows")
        .Field("modName", &Record::modName,
               "the add-on's file name; the same as AddonLoader.ModName")
        .Field("description", &Record::description,
               "the description, one localized text a paragraph")
        .Field("supportedVersions", &Record::supportedVersions,
               "the game versions it works with, localized")
        .Field("images", &Record::images, "the carousel's screenshots, in order")
        .Enum("rewardAdType", &Record::rewardAdType,
              {{"Inter", RewardAdType::Inter}, {"Video", RewardAdType::Video}},
              "the ad that gates the install: an interstitial or a rewarded video");

    registry
        .Add<FillerInAddonPage>("FillerInAddonPage",
                                "fills the add-on page from an AddonPageInformation record")
        .Field("descriptionTextPrefab", &FillerInAddonPage::descriptionTextPrefab,
               "template copied for each description paragraph")
        .Field("descriptionTextContainer", &FillerInAddonPage::descriptionTextContainer,
               "where the paragraph copies go")
        .Field("supportedVersionsTextPrefab", &FillerInAddonPage::supportedVersionsTextPrefab,
               "template copied for the supported versions")
        .Field("supportedVersionsTextContainer", &FillerInAddonPage::supportedVersionsTextContainer,
               "where the versions copy goes")
        .Field("imagePrefab", &FillerInAddonPage::imagePrefab,
               "template copied for each screenshot")
        .Field("imageContainer", &FillerInAddonPage::imageContainer,
               "where the screenshot copies go")
        .Field("AddonLoader", &FillerInAddonPage::AddonLoader,
               "the loader that is given the record's modName")
        .OperationWith<std::string>(
            "SetInformationToAddonPage",
            [](FillerInAddonPage& f, std::string path) {
                f.SetInformationToAddonPage(InformationAt(f.GetScene(), path));
            },
            "fills the page from the record on the object at that path");

    registry
        .Add<ImageController>("ImageController",
                              "shows a picture fitted inside a box, keeping its proportions")
        .Field("neededWidth", &ImageController::neededWidth, "width of the box")
        .Field("neededHeight", &ImageController::neededHeight, "height of the box")
        .Operation(
            "SetAutoSize", [](ImageController& c) { c.SetAutoSize(); },
            "fits the rectangle to the picture");

    registry
        .Add<UI::FixedScrollRect>("FixedScrollRect",
                                  "a carousel that comes to rest on one child at a time")
        .Needs<Engine::ScrollRect>(&UI::FixedScrollRect::ScrollViewProblem)
        .Field("decelerationRate", &UI::FixedScrollRect::decelerationRate,
               "share of the remaining way covered per second of the glide")
        .Field("minLerpedMagnitude", &UI::FixedScrollRect::minLerpedMagnitude,
               "squared distance below which the glide snaps onto its target")
        .Field("previousControl", &UI::FixedScrollRect::previousControl,
               "control shown only while there is a previous picture")
        .Field("nextControl", &UI::FixedScrollRect::nextControl,
               "control shown only while there is a next picture")
        .Operation(
            "PreviousImage", [](UI::FixedScrollRect& r) { r.PreviousImage(); },
            "glides one picture back")
        .Operation(
            "NextImage", [](UI::FixedScrollRect& r) { r.NextImage(); }, "glides one picture on")
        .Operation("SetPage", &UI::FixedScrollRect::SetPage, "jumps to the picture of that index");
}

}  // namespace SceneFile
