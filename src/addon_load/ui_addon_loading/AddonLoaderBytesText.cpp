/*
 * Keeps a text label in step with a loader's byte counts. OnCreate finds the label and OnStart
 * hooks the loader's events. The progress and end handlers go through Show, which reads both
 * counts from the loader and has Describe and FormatSize turn them into text.
 */
#include "addon_load/ui_addon_loading/AddonLoaderBytesText.h"

#include <cstdio>

#include "addon_load/AddonLoader.h"
#include "engine/References.h"
#include "engine/ui/Text.h"

namespace UI::AddonLoading {

void AddonLoaderBytesText::OnCreate() {
    _text = &Object().RequireComponent<Engine::Text>("text label");
}

void AddonLoaderBytesText::ListReferences(Engine::References& refs) { refs(addonLoader, _text); }

void AddonLoaderBytesText::OnStart() {
    // At the start the loader still reports the previous load's bytes: the label starts empty.
    addonLoader->OnModLoadStart.Add([this] { _text->text.clear(); });
    // The progress fraction is ignored, because the label is built from the byte counts alone.
    addonLoader->OnModProgressUpdate.Add([this](float) { Show(); });
    addonLoader->OnModLoadEnd.Add([this](AddonLoad::AddonLoadResult) { Show(); });
}

void AddonLoaderBytesText::Show() {
    _text->text = Describe(addonLoader->ReceivedBytes(), addonLoader->TotalBytes());
}

std::string AddonLoaderBytesText::FormatSize(std::uint64_t bytes) {
    if (bytes < 1000) return std::to_string(bytes) + " B";
    static constexpr const char* kUnits[] = {"kB", "MB", "GB", "TB"};
    // For example, 12,400,000 bytes start as 12400 kB, go through the loop once and read "12.4
    // MB". TB has no unit above it, so larger values stay in TB.
    double value = static_cast<double>(bytes) / 1000;
    std::size_t unit = 0;
    // One decimal: 999.95 kB would read "1000.0 kB", so it moves up a unit first.
    while (value >= 999.95 && unit + 1 < std::size(kUnits)) {
        value /= 1000;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, kUnits[unit]);
    return text;
}

std::string AddonLoaderBytesText::Describe(std::uint64_t received, std::uint64_t total) const {
    if (total == 0) return FormatSize(received);
    std::string out = format;
    for (const auto& [key, value] :
         {std::pair<std::string, std::string>{"{received}", FormatSize(received)},
          std::pair<std::string, std::string>{"{total}", FormatSize(total)}}) {
        // The search resumes behind the inserted size, so a key may occur several times in the
        // format, or not at all.
        for (std::size_t at = out.find(key); at != std::string::npos;
             at = out.find(key, at + value.size()))
            out.replace(at, key.size(), value);
    }
    return out;
}

}  // namespace UI::AddonLoading
