/*
 * Applies a layer's shape, a selection frame and greying to the parts of a widget. Bind comes
 * first, then Collect, which searches the bound parts for images; SetType and SetGray work on what
 * it found.
 */
#include "workshop/widgets/NodeLook.h"

#include "engine/ui/Image.h"
#include "workshop/widgets/SkillNodeImgAutoTrans.h"

namespace Velmora {

void NodeLook::Bind(Fields& fields)
{
    fields.Required("SelFrameObj", SelFrameObj);
    fields.Required("ReplaceSelFrameObj", ReplaceSelFrameObj);
    fields.Required("PositionSelFrameObj", PositionSelFrameObj);
    fields.Required("GrayTranses", GrayTranses);
}

// Call it once for each widget: the images are appended, so a second call would list them twice.
void NodeLook::Collect(const SceneObject& widget)
{
    ImgAutoTranses = widget.GetAllInChildren<SkillNodeImgAutoTrans>(true);
    for (const Ref<SceneObject>& part : GrayTranses)
        for (const Ref<Image>& image : part->GetAllInChildren<Image>(true))
            GrayTransImages.push_back(image);
}

void NodeLook::SetType(SkillBigNodeType type) const
{
    for (const Ref<SkillNodeImgAutoTrans>& frame : ImgAutoTranses)
        frame->SetType(type);
}

void NodeLook::SetSelState(NodeSelState state) const
{
    // At most one frame is lit, and Default lights none.
    SelFrameObj->SetActive(state == NodeSelState::Selected);
    ReplaceSelFrameObj->SetActive(state == NodeSelState::ReplaceSelected);
    PositionSelFrameObj->SetActive(state == NodeSelState::PositionSelected);
}

void NodeLook::SetGray(bool gray) const
{
    const float level = gray ? 0.6f : 1;
    // The colour is overwritten, not multiplied, so repeated greying gets no darker.
    for (const Ref<Image>& image : GrayTransImages)
        image->color = {level, level, level, 1};
}

} // namespace Velmora
