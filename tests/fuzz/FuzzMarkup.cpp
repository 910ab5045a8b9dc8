#include "Fuzz.h"
#include "engine/ui/text/Markup.h"

// Nothing is refused here: a nickname can hold any bytes.
void Fuzz::Try(Input input)
{
    const size_t rich = Engine::ParseMarkup(AsText(input), true).size();
    const size_t plain = Engine::ParseMarkup(AsText(input), false).size();
    const size_t stripped = Engine::ParseMarkup(Engine::StripMarkup(AsText(input)), false).size();
    if (rich > plain || stripped != rich)
        Base::Fail("{} characters with tags, {} without and {} stripped", plain, rich, stripped);
}
