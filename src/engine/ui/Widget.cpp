#include "engine/ui/Widget.h"

#include "engine/ui/Canvas.h"

namespace Engine {

RectTransform& Widget::RectTrans() const
{
    if (!m_rect)
        m_rect = &RectTransform::Of(Owner());
    return *m_rect;
}

Canvas* Widget::FindCanvas() const
{
    return Owner().GetInParents<Canvas>();
}

void Widget::OnBuilt()
{
    // The rectangle has to exist before the children anchor to it.
    RectTrans();
}

} // namespace Engine
