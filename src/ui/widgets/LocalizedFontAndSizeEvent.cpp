/*
 * Splits each localized asset into separate font, size and line spacing events, to which a Text on
 * the same object subscribes when it is created.
 */
#include "ui/widgets/LocalizedFontAndSizeEvent.h"

#include "engine/ui/Text.h"

namespace Velmora {

void FontAndSizeAsset::Bind(Fields& fields)
{
    fields.Optional("Font", Font);
    fields.Optional("Size", Size);
    fields.Optional("LineSpacing", LineSpacing);
}

void LocalizedFontAndSizeEvent::Regist()
{
    // The event is a member, so it cannot outlive this object.
    OnUpdateAsset.Add([this](FontAndSizeAsset& asset) { UpdateFontAndSize(asset); });
}

void LocalizedFontAndSizeEvent::OnCreate()
{
    Text* text = Owner().Get<Text>();
    if (!text)
        return;
    OnSetFont.Add(text, [text](Font& font) { text->style.font = &font; });
    OnSetSize.Add(text, [text](int size) { text->style.size = static_cast<float>(size); });
    OnSetLineSpacing.Add(text, [text](float spacing) { text->style.lineSpacing = spacing; });
}

void LocalizedFontAndSizeEvent::UpdateFontAndSize(FontAndSizeAsset& asset)
{
    if (asset.Font)
        OnSetFont(*asset.Font);
    if (asset.Size > 0)
        OnSetSize(asset.Size);
    // Unlike the font and the size, the spacing has no value that means unchanged, so it is sent
    // with every asset.
    OnSetLineSpacing(asset.LineSpacing);
}

} // namespace Velmora
