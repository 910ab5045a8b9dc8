/*
 * Writes a sprite's record as numbers with spaces between them, and reads it back. Both directions
 * go through VisitFields, so they cannot disagree about the order.
 */
#include "engine/render/SpriteRecord.h"

#include "base/Error.h"

#include <sstream>

namespace Engine {
namespace {

// Record is const for writing and mutable for reading. Reordering the fields changes the meaning
// of text that is already stored.
template <class Record, class Visit>
void VisitFields(Record& record, Visit visit)
{
    visit(record.pageSize.x, record.pageSize.y, record.block.x, record.block.y, record.block.width, record.block.height,
          record.silhouetteOffset, record.pixelsPerUnit, record.pivot.x, record.pivot.y, record.border.left,
          record.border.bottom, record.border.right, record.border.top);
}

} // namespace

std::string SpriteRecord::Format() const
{
    std::string text;
    VisitFields(*this, [&text](auto... fields) { ((text += fmt::format("{} ", fields)), ...); });
    text.pop_back();
    return text;
}

SpriteRecord SpriteRecord::Parse(const std::string& text)
{
    SpriteRecord record;
    std::istringstream numbers(text);
    // A field that is missing or not a number fails the stream; text after the last number goes
    // unnoticed.
    VisitFields(record, [&numbers](auto&... fields) { (numbers >> ... >> fields); });
    if (!numbers)
        Fail("\"{}\" does not describe a sprite", text);
    return record;
}

} // namespace Engine
