// Scene fields of the add-on page: the description record, its filler, the screenshot fitter and
// the snapping carousel.
#include <stdexcept>

#include "addon_load/AddonLoader.h"
#include "addon_page/FillerInAddonPage.h"
#include "addon_page/FixedScrollRect.h"
#include "addon_page/ImageController.h"
#include "engine/Scene.h"
#include "language/TextLocalization.h"
#include "scene/registry/AddonPageInformationAsset.h"
#include "scene/registry/BuiltInTypes.h"
#include "scene/registry/RecordReaders.h"

namespace SceneFile {

namespace {

// The record on the object at `path` (from the scene's root), for a fill called by wiring or a
// script; the path is only known when the call runs.
const AddonPageFillIn::AddonPageInformation& InformationAt(const Engine::Scene& scene,
                                                           const std::string& path) {
    // The path is resolved anew at each call and no pointer is kept, so the lookup sees the scene
    // as it is at that moment.
    const Engine::GameObject* object = scene.Find(path);
    // Find gives a null pointer when nothing stands at the path. Throwing here keeps the next line
    // from dereferencing it, and the message carries the path, so a wrong string in a scene can be
    // traced.
    if (!object) throw std::invalid_argument("SetInformationToAddonPage: no object '" + path + "'");
    // The asset component is handed on as the plain record the filler takes. It is a reference, so
    // it holds only while that component lives; the one caller uses it up within a single call.
    return object->RequireComponent<AddonPageInformationAsset>("AddonPageInformation");
}

}  // namespace

// The strings are the names scene files use and the member pointers are where the values go. A C++
// member can be renamed freely as long as its string stays; changing a string breaks the scenes
// that contain it.
void RegisterAddonPageTypes(TypeRegistry& registry) {
    using namespace AddonPageFillIn;
    using Record = AddonPageInformation;

    // Fields are given as members of the plain record, which the asset component carries. The ad
    // type is written as a word: "Video" in a scene becomes RewardAdType::Video.
    registry.Add<AddonPageInformationAsset>("AddonPageInformation")
        .Field("modName", &Record::modName)
        .Field("description", &Record::description)
        .Field("supportedVersions", &Record::supportedVersions)
        .Field("images", &Record::images)
        .Enum("rewardAdType", &Record::rewardAdType,
              {{"Inter", RewardAdType::Inter}, {"Video", RewardAdType::Video}});

    // Wiring and scripts can pass a string but not a record, so the operation takes the path of an
    // object that holds one.
    registry.Add<FillerInAddonPage>("FillerInAddonPage")
        .Field("descriptionTextPrefab", &FillerInAddonPage::descriptionTextPrefab)
        .Field("descriptionTextContainer", &FillerInAddonPage::descriptionTextContainer)
        .Field("supportedVersionsTextPrefab", &FillerInAddonPage::supportedVersionsTextPrefab)
        .Field("supportedVersionsTextContainer", &FillerInAddonPage::supportedVersionsTextContainer)
        .Field("imagePrefab", &FillerInAddonPage::imagePrefab)
        .Field("imageContainer", &FillerInAddonPage::imageContainer)
        .Field("AddonLoader", &FillerInAddonPage::AddonLoader)
        .OperationWith<std::string>(
            "SetInformationToAddonPage", [](FillerInAddonPage& f, std::string path) {
                // The argument is evaluated first: if InformationAt throws, the filler is never
                // called and the page keeps what it showed.
                f.SetInformationToAddonPage(InformationAt(f.GetScene(), path));
            });

    // The lambda fixes the call to SetAutoSize without arguments, the size coming from the two
    // fields.
    registry.Add<ImageController>("ImageController")
        .Field("neededWidth", &ImageController::neededWidth)
        .Field("neededHeight", &ImageController::neededHeight)
        .Operation("SetAutoSize", [](ImageController& c) { c.SetAutoSize(); });

    // The two step operations take no argument, while SetPage is bound as a member pointer and so
    // takes whatever its own signature asks for.
    registry.Add<UI::FixedScrollRect>("FixedScrollRect")
        .Field("decelerationRate", &UI::FixedScrollRect::decelerationRate)
        .Field("minLerpedMagnitude", &UI::FixedScrollRect::minLerpedMagnitude)
        .Field("previousControl", &UI::FixedScrollRect::previousControl)
        .Field("nextControl", &UI::FixedScrollRect::nextControl)
        .Operation("PreviousImage", [](UI::FixedScrollRect& r) { r.PreviousImage(); })
        .Operation("NextImage", [](UI::FixedScrollRect& r) { r.NextImage(); })
        .Operation("SetPage", &UI::FixedScrollRect::SetPage);
}

}  // namespace SceneFile
