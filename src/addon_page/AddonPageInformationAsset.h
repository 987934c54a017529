#pragma once
// An add-on description record kept in the scene: the scene's stand-in for a record asset. Its
// scene fields are the record's own; FillerInAddonPage.SetInformationToAddonPage takes the path
// of the object that carries it. It has no behaviour of its own.
#include "addon_page/AddonPageInformation.h"
#include "engine/Component.h"

namespace SceneFile {

class AddonPageInformationAsset : public Engine::ComponentOf<AddonPageInformationAsset>,
                                  public AddonPageFillIn::AddonPageInformation {};

}  // namespace SceneFile
