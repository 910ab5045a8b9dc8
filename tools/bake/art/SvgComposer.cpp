/*
 * Builds a self-contained SVG document for one sprite from its file and the libraries above it.
 * Compose copies the root's attributes, the styles, the sprite and what its file shares; Copy
 * notes which ids are present and which are referred to, and Resolve fetches the parts still
 * lacking. Apart from styles, library parts that nothing refers to stay out, so changing them
 * alters neither the text nor the digests taken from it.
 */
#include "bake/art/SvgComposer.h"

#include "base/Error.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace Bake {
namespace {

void Set(pugi::xml_node element, const char* name, const std::string& value)
{
    // Appending alone would leave two attributes of the same name.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

} // namespace

std::string SvgComposer::Compose(const std::vector<const SvgFile*>& libraries, pugi::xml_node sprite,
                                 const std::string& viewBox, const SpriteSource& source, const std::string& rootClasses)
{
    const SvgFile& file = *libraries.back();
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    for (const pugi::xml_attribute attribute : file.Root().attributes())
        root.append_copy(attribute);
    // These come after the file's own attributes so that they replace them.
    Set(root, "xmlns", "http://www.w3.org/2000/svg");
    Set(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    Set(root, "viewBox", viewBox);
    Set(root, "width", std::to_string(source.width));
    Set(root, "height", std::to_string(source.height));
    // Width and height were rounded to whole pixels, so their ratio can differ a little from the
    // viewBox. Stretching fills the picture to its edges.
    Set(root, "preserveAspectRatio", "none");
    if (!rootClasses.empty())
        Set(root, "class", rootClasses);

    SvgComposer composer(libraries);
    // The root is rebuilt by hand and does not go through Copy, so its references are noted here.
    composer.NoteReferences(file, file.Root());
    // The sprite's file is last in the list, so its rules follow those of the libraries and win
    // where they are equally specific.
    for (const SvgFile* library : libraries) {
        for (const pugi::xml_node style : library->Root().children("style"))
            composer.Copy(*library, style, root);
    }
    const pugi::xml_node defs = root.append_child("defs");
    // If the sprite is the root itself, no child equals it, and the children are copied by the
    // second half of the test.
    for (const pugi::xml_node child : file.Root().children()) {
        const std::string_view name = child.name();
        // What a set draws outside its sprites is common to all of them.
        if (child == sprite || (!child.attribute("data-sprite") && name != "style" && name != "defs"))
            composer.Copy(file, child, root);
    }
    composer.Resolve(defs);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

void SvgComposer::Copy(const SvgFile& file, pugi::xml_node element, pugi::xml_node into)
{
    into.append_copy(element);
    // This walks the original and not the copy, so that messages can give its place in the source
    // file.
    ForEachElement(element, [&](pugi::xml_node inner) {
        m_present.insert(inner.attribute("id").value());
        NoteReferences(file, inner);
    });
}

void SvgComposer::NoteReferences(const SvgFile& file, pugi::xml_node element)
{
    const auto noteUrls = [&](std::string_view text) {
        constexpr std::string_view Opening = "url(#";
        for (size_t start = text.find(Opening); start != std::string_view::npos; start = text.find(Opening, start)) {
            start += Opening.size();
            m_references.push_back({std::string(text.substr(start, text.find(')', start) - start)), &file, element});
        }
    };

    // A style element keeps its url(#...) references in its text.
    noteUrls(element.text().get());
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        // Covers "href" and "xlink:href". Links to anything outside the document are refused, as
        // the text alone has to decide the pixels.
        if (!std::string_view(attribute.name()).ends_with("href"))
            noteUrls(value);
        else if (value.starts_with('#'))
            m_references.push_back({std::string(value.substr(1)), &file, element});
        else
            Base::Fail("{}: \"{}\" is not of the form #id", file.Place(element), value);
    }
}

void SvgComposer::Resolve(pugi::xml_node defs)
{
    // Copying a part adds that part's own references to the list.
    for (size_t next = 0; next < m_references.size(); ++next) {
        // Taken as a copy, because Copy below may grow the list and move its elements.
        const Reference reference = m_references[next];
        // This also ends cycles, since a part that is referred to again is already present.
        if (m_present.contains(reference.id))
            continue;
        // Searched from the back: the sprite's own file first, then the nearest folder. A nearer
        // part hides one with the same id further up.
        const auto owner = std::find_if(m_libraries.rbegin(), m_libraries.rend(),
                                        [&](const SvgFile* library) { return !library->Find(reference.id).empty(); });
        if (owner == m_libraries.rend())
            Base::Fail("{}: nothing has the id \"{}\"", reference.file->Place(reference.element), reference.id);
        Copy(**owner, (*owner)->Find(reference.id), defs);
    }
}

} // namespace Bake
