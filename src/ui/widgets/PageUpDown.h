#pragma once

#include "ui/UIFwd.h"

namespace Velmora {

// Steps through a fixed list of choices and reports each new one, starting with the default.
template <class T>
class PageUpDown {
public:
    PageUpDown(std::vector<T> arr, std::function<void(T)> onSetCurrent, bool loop, T defaultContent)
        : ContentArr(std::move(arr)), Loop(loop), SetCurrentContentHandler(std::move(onSetCurrent))
    {
        SetCurrentContent(std::move(defaultContent));
    }

    std::vector<T> ContentArr;
    T CurrentContent{};
    bool Loop;
    // -1 while the current value is none of the choices.
    int Index = -1;
    std::function<void(T)> SetCurrentContentHandler;

    void SetCurrentContent(T c)
    {
        CurrentContent = c;
        const auto found = std::find(ContentArr.begin(), ContentArr.end(), c);
        Index = found == ContentArr.end() ? -1 : static_cast<int>(found - ContentArr.begin());
        CallIfSet(SetCurrentContentHandler, c);
    }

    // To the next choice.
    void PageUp()
    {
        if (Loop || Index != Count() - 1)
            Step(1);
    }

    // To the previous choice.
    void PageDown()
    {
        if (Loop || Index != 0)
            Step(-1);
    }

private:
    int Count() const { return static_cast<int>(ContentArr.size()); }

    void Step(int by)
    {
        if (Count() > 0)
            SetCurrentContent(ContentArr[(Index + Count() + by) % Count()]);
    }
};

} // namespace Velmora
