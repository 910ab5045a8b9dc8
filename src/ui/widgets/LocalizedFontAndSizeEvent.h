#pragma once

#include "engine/render/text/Font.h"
#include "engine/ui/LocalizedAsset.h"
#include "ui/UIFwd.h"

namespace Velmora {

// How the texts of one language are set.
class FontAndSizeAsset final : public Asset {
public:
    // None, and a size of 0 or less, keep the widget's own.
    Ref<Engine::Font> Font;
    int Size = 0;
    float LineSpacing = 1;

    void Bind(Fields& fields);
};

using LocalizedFont = LocalizedAsset<FontAndSizeAsset>;
using FontAndSizeEvent = Event<FontAndSizeAsset&>;
using FontEvent = Event<Font&>;
using IntEvent = Event<int>;
using FloatEvent = Event<float>;

// Passes on the font, size and line spacing of the current language. A Text on the same object follows them.
class LocalizedFontAndSizeEvent final : public LocalizedAssetEvent<FontAndSizeAsset> {
public:
    LocalizedFontAndSizeEvent() { Regist(); }

    FontEvent OnSetFont;
    IntEvent OnSetSize;
    FloatEvent OnSetLineSpacing;

    void UpdateFontAndSize(FontAndSizeAsset& asset);

    void OnCreate() override;

private:
    void Regist();
};

} // namespace Velmora
