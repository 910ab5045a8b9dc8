/*
 * Fills the registry that the caller passes in, one class for each name, and keeps no state of its
 * own.
 */
#include "engine/ui/WidgetBehaviours.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutItem.h"
#include "engine/ui/layout/LinearLayout.h"

namespace Engine {

void RegisterWidgetBehaviours(BehaviourRegistry& registry)
{
    // Some names are shorter than their classes, so searching the templates for a class name can
    // miss its uses.
    registry.Add<RectTransform>("Rect");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<Mask>("Mask");
    registry.Add<HitArea>("HitArea");
    registry.Add<Image>("Image");
    registry.Add<RawImage>("RawImage");
    registry.Add<Text>("Text");
    registry.Add<Outline>("Outline");
    registry.Add<Button>("Button");
    registry.Add<Toggle>("Toggle");
    registry.Add<TextField>("TextField");
    registry.Add<ScrollView>("ScrollView");
    // Row and Column are the two directions of LinearLayout, which has no name of its own because
    // it cannot be built without a direction.
    registry.Add<RowLayout>("Row");
    registry.Add<ColumnLayout>("Column");
    registry.Add<GridLayout>("Grid");
    // This is the Fit that the comments in the layout headers speak of.
    registry.Add<ContentFitter>("Fit");
    registry.Add<LayoutItem>("LayoutItem");
}

} // namespace Engine
