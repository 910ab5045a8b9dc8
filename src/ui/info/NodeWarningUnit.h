#pragma once

#include "ui/UIContent.h"

namespace Velmora {

// One reason why an organ does not work as its description says.
class NodeWarningUnit final : public UIContent {
public:
    void ShowWarning(const std::string& text);

    void Bind(Fields& fields) override;

private:
    Ref<Text> WarningText;
};

} // namespace Velmora
