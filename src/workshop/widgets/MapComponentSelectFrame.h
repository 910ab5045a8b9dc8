#pragma once

#include "shell/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Velmora {

class SkillNodeIcon;

// The outline around a selected sub-tree on a brain's map.
class MapComponentSelectFrame final : public Behaviour {
public:
    // Does nothing for an icon that is not on a brain's map.
    void ShowData(const SkillNodeIcon& icon);
    void Hide();

    void Bind(Fields& fields) override;

private:
    Ref<RectTransform> Border; // fills the frame, and is moved to enclose the cells
};

} // namespace Velmora
