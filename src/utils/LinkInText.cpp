/*
 * Maps a click to a link index in the label, looks up that link's identifier and passes it to
 * LinkOpener.
 */
#include "utils/LinkInText.h"

#include "engine/References.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "platform/Services.h"
#include "utils/LinkOpener.h"

namespace Utils {

void LinkInText::OnCreate() {
    textMessage = &Object().RequireComponent<Engine::Text>("text label");
}

void LinkInText::ListReferences(Engine::References& refs) { refs(textMessage); }

void LinkInText::OnPointerClick(const Engine::PointerEventData& data) {
    const int linkIndex = Engine::TextLayout::FindIntersectingLink(*textMessage, data.position);
    if (linkIndex == -1) return;
    // The index is applied to a fresh parse of the label's current text, so nothing needs updating
    // when the text changes.
    const Engine::ParsedText parsed = Engine::TextLayout::Parse(textMessage->text);
    LinkOpener::Open(Services(), parsed.links.at(static_cast<std::size_t>(linkIndex)).id);
}

}  // namespace Utils
