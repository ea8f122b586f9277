/*
 * Turns a JSON screen description into checked elements, and those into scene nodes. Parse does
 * the checking: names are unique, types and alignments known, colours in range, and the first
 * fault throws through ContentReader. Build then creates one canvas node per element, in list
 * order, and adds label, button or slider parts. Labels keep their table and key, which lets
 * RelocaliseLabels fetch their text again from other string tables.
 */
#include "engine/Layout.h"

#include <map>
#include <set>

#include "engine/ContentReader.h"
#include "engine/Frames.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Services.h"

namespace engine {
namespace {

// With three values alpha stays 1: [1, 0.5, 0] gives (1, 0.5, 0, 1). `obj` must already be known
// to be an object, which the required reads earlier in Parse ensure.
Color ReadColor(const ContentReader& r, const nlohmann::json& obj, const std::string& key, const std::string& where,
                Color fallback) {
    if (!obj.contains(key)) return fallback;
    const auto& v = obj.at(key);
    std::string field = ContentReader::Join(where, key);
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) r.Fail(field, "must be [r, g, b] or [r, g, b, a]");
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) r.Fail(field, "must hold numbers");
        c[i] = v[i].get<float>();
        if (c[i] < 0.0f || c[i] > 1.0f) r.Fail(field, "values must lie between 0 and 1");
    }
    return {c[0], c[1], c[2], c[3]};
}

const std::map<std::string, LayoutElement::Type> kTypes{{"group", LayoutElement::Type::Group},
                                                        {"image", LayoutElement::Type::Image},
                                                        {"button", LayoutElement::Type::Button},
                                                        {"label", LayoutElement::Type::Label},
                                                        {"slider", LayoutElement::Type::Slider}};

const std::map<std::string, TextAlign> kAligns{
    {"left", TextAlign::Left}, {"centre", TextAlign::Centre}, {"right", TextAlign::Right}};

}  // namespace

Layout Layout::Parse(const nlohmann::json& doc, const std::string& fileName) {
    ContentReader r(fileName);
    Layout layout;
    // A layout without elements builds a screen without its boards and controls.
    const auto& list = r.NeedArray(doc, "elements", "", 1);
    std::set<std::string> names;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        std::string where = ContentReader::Index("elements", i);
        LayoutElement el;
        el.name = r.String(e, "name", where);
        if (el.name.empty()) r.Fail(ContentReader::Join(where, "name"), "must not be empty");
        // insert reports false for a name already taken. Build finds parents by name, so a shared
        // name would be ambiguous.
        if (!names.insert(el.name).second)
            r.Fail(ContentReader::Join(where, "name"), "\"" + el.name + "\" is used twice");
        std::string type = r.String(e, "type", where);
        auto t = kTypes.find(type);
        if (t == kTypes.end()) r.Fail(ContentReader::Join(where, "type"), "unknown element type \"" + type + "\"");
        el.type = t->second;
        el.tag = r.String(e, "tag", where, "");
        el.parent = r.String(e, "parent", where, "");
        // A parent listed further down is refused, because Build creates nodes in list order and
        // looks the parent up among those already made.
        if (!el.parent.empty() && !names.count(el.parent))
            r.Fail(ContentReader::Join(where, "parent"), "\"" + el.parent + "\" is not an earlier element");
        el.position = {static_cast<float>(r.Number(e, "x", where, 0.0)),
                       static_cast<float>(r.Number(e, "y", where, 0.0))};
        el.size = {static_cast<float>(r.Number(e, "w", where, 0.0)), static_cast<float>(r.Number(e, "h", where, 0.0))};
        if (el.size.x < 0 || el.size.y < 0) r.Fail(where, "size must not be negative");
        el.sortOrder = r.Int(e, "sort", where, 0);
        el.active = r.Bool(e, "active", where, true);
        el.picture = r.String(e, "picture", where, "");
        el.offPicture = r.String(e, "off", where, "");
        el.color = ReadColor(r, e, "color", where, Color::White());
        el.text = r.String(e, "text", where, "");
        el.table = r.String(e, "table", where, "");
        el.key = r.String(e, "key", where, "");
        // Both given or both empty makes the sides equal and passes; a table alone compares false
        // with true and fails.
        if (el.table.empty() != el.key.empty()) r.Fail(where, "a text needs both \"table\" and \"key\"");
        el.fontSize = static_cast<float>(r.Number(e, "fontSize", where, 36.0));
        if (el.fontSize <= 0) r.Fail(ContentReader::Join(where, "fontSize"), "must be positive");
        el.textColor = ReadColor(r, e, "textColor", where, Color::White());
        std::string align = r.String(e, "align", where, "centre");
        auto a = kAligns.find(align);
        if (a == kAligns.end()) r.Fail(ContentReader::Join(where, "align"), "must be left, centre or right");
        el.align = a->second;
        el.value = static_cast<float>(r.Number(e, "value", where, 0.0));
        layout.elements.push_back(std::move(el));
    }
    return layout;
}

Layout Layout::Load(const std::string& path, const std::string& fileName) {
    return Parse(ContentReader::ParseFile(path, fileName), fileName);
}

// The pointer leads into `elements` and holds only while that list is not changed; an unknown name
// gives nullptr.
const LayoutElement* Layout::FindElement(const std::string& name) const {
    for (auto& e : elements)
        if (e.name == name) return &e;
    return nullptr;
}

void Layout::Build(Scene& scene, const Resources& resources, const StringTables* strings) const {
    // The scene holds its nodes by unique_ptr, so the pointers kept here stay good while more
    // nodes are created.
    std::map<std::string, Node*> made;
    for (const auto& el : elements) {
        Node* parent = el.parent.empty() ? nullptr : made[el.parent];
        Node& n = scene.CreateNode(el.name, parent, Space::Canvas);
        n.tag = el.tag;
        n.position = el.position;
        n.size = el.size;
        n.sortOrder = el.sortOrder;
        n.color = el.color;
        n.SetActive(el.active);
        // First logs and returns nullptr for an unknown picture; the node is still made, without a
        // frame.
        if (!el.picture.empty()) n.frame = resources.First(el.picture);
        // An image becomes a raycast target only if its picture was found, so this has to come
        // after the frame is set.
        n.raycastTarget = el.type == LayoutElement::Type::Image && n.frame;
        // Any type gets a label once it has a text or key, so a button can carry its caption
        // without a second element.
        if (el.type == LayoutElement::Type::Label || !el.text.empty() || !el.key.empty()) {
            Label& l = n.MakeLabel();
            l.table = el.table;
            l.key = el.key;
            // With a key and string tables the looked-up text is used. With a key but no tables
            // the key itself shows, so "start" appears as "start". Without a key the fixed text is
            // used.
            l.text = !el.key.empty() && strings ? strings->Get(el.table, el.key) : (el.key.empty() ? el.text : el.key);
            l.fontSize = el.fontSize;
            l.color = el.textColor;
            l.align = el.align;
        }
        if (el.type == LayoutElement::Type::Button) {
            Button& b = n.MakeButton();
            // The button takes over the node's own frame, so the picture must have been looked up
            // by now.
            b.onPicture = n.frame;
            if (!el.offPicture.empty()) b.offPicture = resources.First(el.offPicture);
        }
        if (el.type == LayoutElement::Type::Slider) {
            n.slider = std::make_unique<Slider>();
            n.slider->value = el.value;
            // The test for images above does not cover sliders, so the flag is set here, whether
            // or not there is a picture.
            n.raycastTarget = true;
        }
        made[el.name] = &n;
    }
}

void RelocaliseLabels(Scene& scene, const StringTables& strings) {
    // Labels without a key hold fixed text and are left alone; text set by other code on a keyed
    // label is overwritten.
    for (auto& n : scene.Nodes())
        if (n->label && !n->label->key.empty()) n->label->text = strings.Get(n->label->table, n->label->key);
}

}  // namespace engine
