#pragma once
// Makes the links in its object's text label clickable: a click on a link opens the link's
// identifier in the system browser, as it is, when it is a link the app opens (LinkOpener::Open
// says which; others are an error line in the log). The label marks links as TextLayout describes
// (<link="https://...">shown text</link>) and must take pointer input (raycastTarget on).
#include "engine/Component.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {
class Text;
}

namespace Utils {

class LinkInText : public Engine::ComponentOf<LinkInText>, public Engine::IPointerClickHandler {
public:
    // The click's position is in canvas units, as the input routing delivers it; the canvas is the
    // screen, so no camera is needed to place it on the label.
    void OnPointerClick(const Engine::PointerEventData& data) override;

    void ListReferences(Engine::References& refs) override;

protected:
    void OnCreate() override;

private:
    Engine::Text* textMessage = nullptr;
};

}  // namespace Utils
