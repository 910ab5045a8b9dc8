#pragma once

// Declarations for the headers of widgets and screens, which only hold references to one another.

#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Engine {
class Animator;
class Button;
class Canvas;
class Graphic;
class Image;
class RectTransform;
class ScrollView;
class Sprite;
class Text;
} // namespace Engine

namespace Velmora {

class CsvSkillNode;
class GeneralBottomBtns;
class Highlightable;
class MoreHint;
class ScrollMarks;
class OrganIcon;
class OrganMark;
class SkillNodeInfoUnit;

using Action = std::function<void()>;

// Runs a callback if it is set. It runs a copy, so the callback may replace or clear the field that it came from.
template <class Signature, class... Args>
void CallIfSet(std::function<Signature> callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

} // namespace Velmora
