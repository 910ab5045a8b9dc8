/*
 * Stretches a picture between two widgets. SetPosition stores both ends and lays the line out at
 * once, and OnFrame repeats the layout so that the line follows them. The ends are held weakly:
 * once one is gone, the line stays as it was last drawn.
 */
#include "workshop/widgets/SkillNodeLineUnit.h"

#include "engine/ui/RectTransform.h"

namespace Velmora {

void SkillNodeLineUnit::Bind(Fields& fields)
{
    SkillWorkshopUnit::Bind(fields);
    fields.Required("Rect", Rect);
    fields.Required("LinkedObj", LinkedObj);
    fields.Required("UnlinkedObj", UnlinkedObj);
}

void SkillNodeLineUnit::OnGet()
{
    Owner().SetActive(true);
    Rect->Owner().SetLocalScale(1);
}

void SkillNodeLineUnit::OnRelease()
{
    Owner().SetActive(false);
}

void SkillNodeLineUnit::OnFrame()
{
    UpdateOnUI();
}

void SkillNodeLineUnit::SetPosition(SceneObject& trans0, SceneObject& trans1)
{
    transform0 = &trans0;
    transform1 = &trans1;
    UpdateOnUI();
}

void SkillNodeLineUnit::SetLinked(bool linked)
{
    LinkedObj->SetActive(linked);
    UnlinkedObj->SetActive(!linked);
}

void SkillNodeLineUnit::UpdateOnUI()
{
    if (!transform0 || !transform1)
        return;
    // Measured in the map's own units, so that the line also fits a map that is scaled.
    const Affine toMap = Require(Owner().Parent()).LocalToWorld().Inverse();
    const Vector2 from = toMap.Point(transform0->Position());
    const Vector2 to = toMap.Point(transform1->Position());
    // Ends at (0, 0) and (30, 40) give a length of 50 and a centre of (15, 20), so the picture
    // needs its pivot in the middle.
    Rect->SetSize(Axis::Horizontal, Distance(from, to));
    Owner().SetLocalPosition((from + to) / 2);
    Owner().SetLocalRotation(SignedAngle(Vector2::Right, to - from));
}

} // namespace Velmora
