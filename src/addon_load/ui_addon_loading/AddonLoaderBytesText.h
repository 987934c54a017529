#pragma once
// A label that follows an add-on loader by itself and shows the bytes of the load, e.g.
// "12.4 MB / 40.0 MB": `format` with "{received}" and "{total}" replaced by the sizes so far and in
// all (decimal units: B, kB, MB, GB with one decimal). While the server has not said the total,
// the label shows the received size alone. Empty at the start of a load; at its end it shows what
// the load got (the whole file after Success). The percent label (AddonLoaderLoadingText) is
// unchanged beside it.
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace AddonLoad {
class AddonLoader;
}
namespace Engine {
class Text;
}

namespace UI::AddonLoading {

class AddonLoaderBytesText : public Engine::ComponentOf<AddonLoaderBytesText> {
public:
    // Scene data.
    AddonLoad::AddonLoader* addonLoader = nullptr;
    std::string format = "{received} / {total}";

    void ListReferences(Engine::References& refs) override;

    // "999 B", "12.4 kB", "40.0 MB", "1.2 GB".
    static std::string FormatSize(std::uint64_t bytes);
    // The label's text for these sizes (total 0: not known).
    std::string Describe(std::uint64_t received, std::uint64_t total) const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Show();

    Engine::Text* _text = nullptr;
};

}  // namespace UI::AddonLoading
