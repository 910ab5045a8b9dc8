/*
 * Holds the locale and the text source, with a revision that tells readers when to translate
 * again.
 */
#include "engine/ui/Localization.h"

namespace Engine {

Localization& Localization::I()
{
    static Localization* instance = new Localization;
    return *instance;
}

void Localization::SetLocale(std::string code)
{
    // Counted before the early return: a repeated code raises the revision but not the event.
    ++m_revision;
    if (code == m_locale)
        return;
    m_locale = std::move(code);
    OnLocaleChanged();
}

void Localization::SetTextSource(TextSource source)
{
    m_source = std::move(source);
    ++m_revision;
}

void Localization::Reset()
{
    // The source goes first, so that handlers of the locale change no longer reach it.
    SetTextSource(nullptr);
    SetLocale(FirstLocale);
}

std::string Localization::Translate(const std::string& key) const
{
    return m_source ? m_source(key) : key;
}

} // namespace Engine
