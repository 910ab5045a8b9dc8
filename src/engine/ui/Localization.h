#pragma once

#include "base/Event.h"

#include <functional>
#include <string>

namespace Engine {

using namespace Base;

// The language of the interface, as a locale code such as "en" or "zh-Hans". The game supplies the texts.
class Localization {
public:
    // Gives the text of a key in the current language.
    using TextSource = std::function<std::string(const std::string& key)>;

    static Localization& I();

    Event<> OnLocaleChanged;

    const std::string& Locale() const { return m_locale; }
    // Labels ask the source again afterwards, even when the code is the same.
    void SetLocale(std::string code);
    void SetTextSource(TextSource source);
    // Back to the first language and no source, as when a game has ended and another may start.
    void Reset();
    // The key itself while there is no source.
    std::string Translate(const std::string& key) const;
    // Changes whenever a translation may have.
    int Revision() const { return m_revision; }

private:
    static constexpr const char* FirstLocale = "en";

    std::string m_locale = FirstLocale;
    TextSource m_source;
    int m_revision = 1;
};

} // namespace Engine
