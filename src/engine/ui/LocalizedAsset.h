#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Localization.h"

#include <string>
#include <vector>

namespace Engine {

// A reference whose value depends on the language. In a template:
//     {default: KEY, locales: [{locale: ja, asset: KEY}]}
template <class T>
struct LocalizedAsset {
    struct Entry {
        std::string locale;
        Ref<T> asset;

        void Bind(Fields& fields)
        {
            fields.Required("locale", locale);
            fields.Required("asset", asset);
        }
    };

    Ref<T> fallback;
    std::vector<Entry> locales;

    // The asset of the current language, or none.
    T* Resolve() const
    {
        for (const Entry& entry : locales) {
            if (entry.locale == Localization::I().Locale())
                return entry.asset.Get();
        }
        return fallback.Get();
    }

    void Bind(Fields& fields)
    {
        fields.Optional("default", fallback);
        fields.Optional("locales", locales);
    }
};

// Raises OnUpdateAsset with the asset of the current language whenever it is enabled, and on every change of
// language while it is.
template <class T>
class LocalizedAssetEvent : public Behaviour {
public:
    LocalizedAsset<T> reference;
    Event<T&> OnUpdateAsset;

    void Bind(Fields& fields) override { reference.Bind(fields); }

    void OnEnable() override
    {
        Localization::I().OnLocaleChanged += Handler(this, &LocalizedAssetEvent::Deliver);
        Deliver();
    }

    void OnDisable() override { Localization::I().OnLocaleChanged -= Handler(this, &LocalizedAssetEvent::Deliver); }

private:
    void Deliver()
    {
        if (T* asset = reference.Resolve())
            OnUpdateAsset(*asset);
    }
};

} // namespace Engine
