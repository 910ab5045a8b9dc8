#pragma once

// What the body of nearly every widget and screen needs. For .cpp files only.

#include "data/text/Localize.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/EventHub.h"
#include "shell/OpManagerExt.h"
#include "ui/UIExt.h"
#include "ui/UIManager.h"
