#pragma once

#include "nodegraph/SkillBigNodeType.h"
#include "workshop/widgets/NodeStates.h"

namespace Engine {
class Image;
}

namespace Velmora {

class SkillNodeImgAutoTrans;

// What organ icons and empty slots have in common: the shape of their layer, selection frames and greying.
struct NodeLook {
    Ref<SceneObject> SelFrameObj;
    Ref<SceneObject> ReplaceSelFrameObj;
    Ref<SceneObject> PositionSelFrameObj;
    std::vector<Ref<SceneObject>> GrayTranses; // every image below these is greyed, so they must be untinted
    std::vector<Ref<SkillNodeImgAutoTrans>> ImgAutoTranses;
    std::vector<Ref<Image>> GrayTransImages;

    void Bind(Fields& fields);
    void Collect(const SceneObject& widget);

    void SetType(SkillBigNodeType type) const;
    void SetSelState(NodeSelState state) const;
    void SetGray(bool gray) const;
};

} // namespace Velmora
