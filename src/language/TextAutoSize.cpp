#include "language/TextAutoSize.h"

#include <stdexcept>

#include "engine/References.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace Language {

void TextAutoSize::OnCreate() { Resolve(); }

void TextAutoSize::Resolve() {
    // Also reached before the creation hook, when a TextLocalization of a scene that is not created
    // yet hands over its first text.
    if (!_transform) _transform = &Transform();
    if (!_textMesh) _textMesh = &Object().RequireComponent<Engine::Text>("text label");
}

void TextAutoSize::ListReferences(Engine::References& refs) { refs(_textMesh).Runtime(_transform); }

void TextAutoSize::SetSize(int maxHeight) {
    if (!isReboundText) return;
    Resolve();
    const float width = _transform->WorldRect().width;
    const float height = Engine::TextLayout::PreferredSize(*_textMesh, _textMesh->text, width).y;
    _transform->SetSizeWithCurrentAnchors(Engine::Axis::Vertical, height);
    if (height > static_cast<float>(maxHeight))
        throw std::invalid_argument("Text is higher than maxHeight");
}

}  // namespace Language
