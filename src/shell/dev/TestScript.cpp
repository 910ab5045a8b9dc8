/*
 * A button click replaces the scattered sprites with a typed number of random copies, each placed
 * within the collider's bounding rectangle. The models are gathered once, on creation, so every
 * click picks from that same list.
 */
#include "shell/dev/TestScript.h"

#include "base/Entropy.h"
#include "framework/collections/FC.h"
#include "shell/dev/TypedNumber.h"

namespace Velmora {

void TestScript::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("FireTrans", FireTrans);
    fields.Required("ModelTrans", ModelTrans);
    fields.Required("Collider2D", Collider2D);
    fields.Required("CountInput", CountInput);
    fields.Required("FireBtn", FireBtn);
}

void TestScript::OnCreate()
{
    Fires = ModelTrans->GetAllInChildren<SpriteRenderer>();
    CountInput->characterLimit = 15;
    FireBtn->OnClick() += Handler(this, &TestScript::Scatter);
}

void TestScript::Scatter()
{
    const std::optional<int32_t> count = TypedNumber(*CountInput);
    // Unreadable input leaves the old copies standing, whereas 0 or a negative number clears them
    // and adds none.
    if (!count)
        return;
    for (const Ref<SceneObject>& old : FireTrans->Children())
        old->Destroy();

    const Rect bounds = Collider2D->Bounds();
    for (int i = 0; i < *count; ++i) {
        const Ref<SpriteRenderer> fire = FC::GetRandomOne(Fires, Srand);
        const Vector2 half = fire->sprite->Size() / 2;
        // Insetting by half the sprite keeps its edges inside: bounds 0 to 10 and a width of 2
        // give 1 to 9.
        const float x = Entropy::Range(bounds.XMin() + half.x, bounds.XMax() - half.x);
        const float y = Entropy::Range(bounds.YMin() + half.y, bounds.YMax() - half.y);
        SceneObject::Instantiate(fire->Owner(), FireTrans)->SetPosition({x, y});
    }
}

} // namespace Velmora
