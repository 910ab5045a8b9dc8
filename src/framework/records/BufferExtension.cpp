/*
 * Stores a null record as a lone false, and any other as true followed by its contents.
 */
#include "framework/records/BufferExtension.h"

namespace Dravik::BufferExtension {

void Write(IWriteableBuffer& w, ISerializable* v)
{
    w.Write(v != nullptr);
    if (v)
        v->Serialize(w);
}

void Write(IWriteableBuffer& w, ISerializable& v)
{
    Write(w, &v);
}

} // namespace Dravik::BufferExtension
