// The link markup of text labels: any text parses, and what comes out describes the text exactly.
//
// Checked for every input:
// - the shown text is the input with the tags that were taken as links removed: each link takes
//   at least the 8 bytes of `<link=x>` out of it;
// - each link's byte range lies in the shown text, ranges come in order and never overlap, and a
//   link's text is its range of the shown text;
// - the shown text is a subsequence of the input, and parsing is a function of the input;
// - the shown text measures without failing, also on bytes that are not UTF-8: through the label
//   (fixed metrics: the label is on no object) and with the desktop's Pango measurer (short inputs
//   only; Pango is slow).
#include <glib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "window/PangoTextMeasurer.h"

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "text markup: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Pango warns about every text that is not UTF-8; that is expected input here, and printing
    // it for every run would drown the fuzzer's own output.
    g_log_set_handler(
        "Pango", static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE),
        [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    const Engine::ParsedText parsed = Engine::TextLayout::Parse(markup);

    Check(parsed.display.size() <= markup.size(), "the shown text is longer than the markup");
    std::size_t previousEnd = 0;
    for (const Engine::TextLink& link : parsed.links) {
        Check(link.start <= link.end, "a link ends before it starts");
        Check(link.end <= parsed.display.size(), "a link reaches past the shown text");
        Check(link.start >= previousEnd, "links overlap or come out of order");
        Check(
            link.text == std::string_view(parsed.display).substr(link.start, link.end - link.start),
            "a link's text is not its range of the shown text");
        previousEnd = link.end;
    }
    Check(parsed.display.size() + 8 * parsed.links.size() <= markup.size(),
          "fewer bytes of tags were removed than the links need");
    // Every byte of the shown text comes from the markup in order: it is a subsequence.
    std::size_t at = 0;
    for (const char c : parsed.display) {
        at = markup.find(c, at);
        Check(at != std::string_view::npos, "the shown text holds a byte the markup does not");
        ++at;
    }
    // The parse is a function of the input.
    Check(Engine::TextLayout::Parse(markup).links == parsed.links, "two parses of one text differ");

    if (size <= 512) {
        Engine::Text label;
        label.fontSize = 12;
        const Engine::Vector2 size1 = Engine::TextLayout::PreferredSize(label, markup, 200);
        Check(size1.x >= 0 && size1.y >= 0, "a negative preferred size");
        Check(Engine::TextLayout::LineCount(label, markup, 200) >= 1, "no line at all");
        static Window::PangoTextMeasurer pango;
        const Platform::TextStyle style{12, Platform::TextAlign::Left, true};
        const Platform::TextExtent extent = pango.Measure(style, parsed.display, 200);
        Check(extent.width >= 0 && extent.height >= 0 && extent.lines >= 1,
              "Pango measures nothing");
        const int index = pango.IndexAt(style, parsed.display, 200, 10, 5);
        Check(index >= -1 && index <= static_cast<int>(parsed.display.size()),
              "Pango's index lies outside the text");
    }
    return 0;
}
