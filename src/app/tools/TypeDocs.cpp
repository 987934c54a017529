/*
 * Builds the component reference in two stages: the registry is first flattened into pages of
 * string rows, then one of two writers lays those rows out, as aligned terminal columns or as
 * Markdown tables. Both writers read the same pages, so the wording of signatures, start values
 * and events is settled once, and only escaping and layout differ. Cells are found by position, so
 * the order in which a page is filled must match the table headings. The JSON Schema form skips
 * the pages and comes straight from SceneSchema.
 */
#include "app/tools/TypeDocs.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "app/tools/SceneSchema.h"

namespace SceneFile {

namespace {

// One table line. What a cell means depends on its position, and the last cell is the free text
// that is never padded.
struct Row {
    std::vector<std::string> cells;
};

// Leaves the bare name when there is no argument, else adds the kind without its article: "a
// boolean" gives "Name (boolean)". Only the prefix "a " is cut, so a kind worded in another way
// stays whole.
std::string OperationSignature(const std::string& name, const OperationEntry& op) {
    if (op.argument == ArgKind::None) return name;
    std::string kind = ArgKindName(op.argument);  // "a boolean", "a text", ...
    if (kind.starts_with("a ")) kind = kind.substr(2);
    return name + " (" + kind + ")";
}

std::string EventSignature(const std::string& name, const EventEntry& event) {
    if (event.argument == ArgKind::None) return name;
    std::string kind = ArgKindName(event.argument);
    if (kind.starts_with("a ")) kind = kind.substr(2);
    return name + " (" + kind + ")";
}

// What one type shows: its field rows, operation rows and watch-only events.
struct TypePage {
    const ComponentType* type;
    std::vector<Row> fields;      // name, kind, start value, meaning
    std::vector<Row> operations;  // signature, meaning
    std::vector<Row> watchable;   // signature, meaning
};

// The page keeps a pointer to the type but copies of all its texts, so it must not outlive the
// registry that owns the type.
TypePage PageOf(const ComponentType& type, const TypeRegistry& types) {
    TypePage page{&type, {}, {}, {}};
    // Field kinds may refer to other registered types. This lets a field name them as the registry
    // does rather than by their C++ type.
    const auto namer = [&types](std::type_index t) { return types.NameOf(t); };
    for (const FieldEntry& f : type.fields) {
        // An empty start value becomes "-", which keeps the column visible in the text form and is
        // the mark that Code leaves without backquotes.
        const std::string start = f.StartValue();
        page.fields.push_back(Row{{f.name, f.Kind(namer), start.empty() ? "-" : start, f.meaning}});
    }
    for (const auto& [name, op] : type.operations)
        page.operations.push_back(Row{{OperationSignature(name, op), op.meaning}});
    for (const auto& [name, event] : type.events) {
        // A wired event can also be set as a field, so its row says so; the prefix is part of the
        // meaning cell in both written forms.
        page.watchable.push_back(
            Row{{EventSignature(name, event),
                 event.wired ? "also a field: " + event.meaning : event.meaning}});
    }
    return page;
}

// The rectangle and the object itself come from calls of their own and are put first; the
// registered component types follow in the registry's order.
std::vector<TypePage> Pages(const TypeRegistry& types) {
    std::vector<TypePage> pages{PageOf(types.RectType(), types), PageOf(types.ObjectType(), types)};
    for (const ComponentType* t : types.Types()) pages.push_back(PageOf(*t, types));
    return pages;
}

// ---- Text: aligned columns for a terminal.

std::string Columns(const std::vector<Row>& rows, const std::string& indent) {
    // Widths start at zero and grow to the longest row, so rows may differ in length. Cells "a"
    // and "abcd" in one column give width 4, and "a" is then followed by 5 spaces: 3 to fill up
    // and 2 as the gap.
    std::vector<std::size_t> width;
    for (const Row& r : rows) {
        width.resize(std::max(width.size(), r.cells.size()));
        // A row's last cell is not measured, so a long meaning does not widen a column. Written as
        // i + 1 < size because size - 1 would wrap around for a row without cells.
        for (std::size_t i = 0; i + 1 < r.cells.size(); ++i)
            width[i] = std::max(width[i], r.cells[i].size());
    }
    std::string out;
    for (const Row& r : rows) {
        std::string line = indent;
        for (std::size_t i = 0; i < r.cells.size(); ++i) {
            line += r.cells[i];
            // The subtraction cannot go below zero: the first loop measured just these cells, so
            // the width is at least the cell's size.
            if (i + 1 < r.cells.size()) line += std::string(width[i] - r.cells[i].size() + 2, ' ');
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
    }
    return out;
}

std::string AsText(const std::vector<TypePage>& pages) {
    std::string out =
        "Component types of scene files: fields (kind of value, value of a new component, "
        "meaning),\n"
        "operations that wiring and scripts call, and events that scripts watch.\n";
    for (const TypePage& p : pages) {
        out += "\n" + p.type->name + ": " + p.type->meaning + "\n";
        if (!p.fields.empty()) out += "  fields:\n" + Columns(p.fields, "    ");
        if (!p.operations.empty()) out += "  operations:\n" + Columns(p.operations, "    ");
        if (!p.watchable.empty()) out += "  events:\n" + Columns(p.watchable, "    ");
    }
    return out;
}

// ---- Markdown: docs/components.md.

std::string Cell(const std::string& text) {
    // A bare "|" would end the table cell and "<" would begin an HTML tag, so "list<a|b>" becomes
    // "list&lt;a\|b&gt;". Working byte by byte leaves UTF-8 text whole, since these three
    // characters are never part of a longer sequence.
    std::string out;
    for (char c : text) {
        if (c == '|')
            out += "\\|";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// The link target a Markdown renderer makes of a heading of one word.
std::string Anchor(const std::string& heading) {
    std::string anchor;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char c : heading) anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return anchor;
}

std::string Code(const std::string& text) { return text == "-" ? text : "`" + text + "`"; }

std::string AsMarkdown(const std::vector<TypePage>& pages) {
    std::string out =
        "# Component types\n\n"
        "Every type a scene file may use (`\"type\"` of a component), with its fields, the "
        "operations that\n"
        "wiring (`\"call\": \"Type.Operation\"`) and scripts (`call PATH Type.Operation [ARG]`) "
        "may call, and\n"
        "the events scripts may `watch`. The value format of each kind is in "
        "[scene-format.md](scene-format.md).\n\n"
        "This page is made from the registry (each area's `src/<area>/<Area>Types.cpp`) by\n"
        "`addon-app --list-types --format markdown > docs/components.md`; a test fails when it is "
        "out of date.\n\n";
    // The list of links comes before the sections, and each link works only while Anchor agrees
    // with the "## " heading written below from the same name.
    for (const TypePage& p : pages)
        out += "- [" + p.type->name + "](#" + Anchor(p.type->name) + ")\n";
    for (const TypePage& p : pages) {
        out += "\n## " + p.type->name + "\n\n" + Cell(p.type->meaning) + "\n";
        if (!p.fields.empty()) {
            out += "\n| field | value | new | meaning |\n|---|---|---|---|\n";
            for (const Row& r : p.fields) {
                out += "| `" + r.cells[0] + "` | " + Cell(r.cells[1]) + " | " +
                       Cell(Code(r.cells[2])) + " | " + Cell(r.cells[3]) + " |\n";
            }
        }
        if (!p.operations.empty()) {
            out += "\n| operation | meaning |\n|---|---|\n";
            for (const Row& r : p.operations)
                out += "| `" + r.cells[0] + "` | " + Cell(r.cells[1]) + " |\n";
        }
        if (!p.watchable.empty()) {
            out += "\n| event | meaning |\n|---|---|\n";
            for (const Row& r : p.watchable)
                out += "| `" + r.cells[0] + "` | " + Cell(r.cells[1]) + " |\n";
        }
    }
    return out;
}

}  // namespace

std::string TypeDocs(const TypeRegistry& types, ReferenceFormat format) {
    // Returns before any page is built, since the schema describes the whole scene file and uses
    // no rows.
    if (format == ReferenceFormat::JsonSchema) return SceneSchema(types);
    const std::vector<TypePage> pages = Pages(types);
    return format == ReferenceFormat::Markdown ? AsMarkdown(pages) : AsText(pages);
}

}  // namespace SceneFile
