#pragma once
// Makes its label's rectangle exactly as tall as the label's text needs at the rectangle's
// current width (when isReboundText is set). Its object carries a rectangle transform and a text
// label; the width and anchors are never changed.
#include "engine/Component.h"

namespace Engine {
class Text;
}

namespace Language {

class TextAutoSize : public Engine::ComponentOf<TextAutoSize> {
public:
    // Scene data: whether the height follows the text; false does nothing.
    bool isReboundText = false;

    // Fits the height to the text. A text taller than maxHeight keeps the fitted height and then
    // raises std::invalid_argument "Text is higher than maxHeight".
    void SetSize(int maxHeight);

    void ListReferences(Engine::References& refs) override;

protected:
    void OnCreate() override;

private:
    void Resolve();

    Engine::RectTransform* _transform = nullptr;
    Engine::Text* _textMesh = nullptr;
};

}  // namespace Language
