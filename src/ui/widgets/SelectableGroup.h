#pragma once

#include "engine/ui/Selectable.h"
#include "ui/UIFwd.h"

namespace Velmora {

// Images that are coloured together, like a control at rest or highlighted.
class SelectableGroup {
public:
    struct Colors {
        Color normal;
        Color highlighted;
    };

    // The colours are those that `sel` has now: its own graphic's, and a lighter one.
    SelectableGroup(Selectable& sel, std::string id, std::vector<Ref<Image>> sels);

    std::string ID;
    std::vector<Ref<Image>> Images;
    Colors ColorBlock;

    void SetHighlightColor();
    void SetNormalColor();
};

} // namespace Velmora
