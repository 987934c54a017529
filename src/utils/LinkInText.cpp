#include "utils/LinkInText.h"

#include "engine/CloneMap.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "platform/Services.h"
#include "utils/LinkOpener.h"

namespace Utils {

void LinkInText::OnCreate() { textMessage = &Object().RequireComponent<Engine::Text>("text label"); }

void LinkInText::RemapReferences(const Engine::CloneMap& map) { textMessage = map.Remap(textMessage); }

void LinkInText::OnPointerClick(const Engine::PointerEventData& data) {
    const int linkIndex = Engine::TextLayout::FindIntersectingLink(*textMessage, data.position);
    if (linkIndex == -1) return;
    const Engine::ParsedText parsed = Engine::TextLayout::Parse(textMessage->text);
    LinkOpener::Open(Services(), parsed.links.at(static_cast<std::size_t>(linkIndex)).id);
}

}  // namespace Utils
