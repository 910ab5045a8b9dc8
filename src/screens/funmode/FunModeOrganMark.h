/*
 * Declares the organ cell of the ban grids, which carries its organ id and ban state between being
 * shown and being read back.
 */
#pragma once

#include "shell/Prelude.h"
#include "ui/UIContent.h"

namespace Engine {
class Button;
}

namespace Velmora {

class ImageSwitch;
class OrganMark;

// A type of organ in a ban list.
class FunModeOrganMark final : public UIContent {
public:
    // Gets the clicked mark itself, so one handler can serve a whole grid.
    std::function<void(FunModeOrganMark&)> Action_OnClickBtn;
    int32_t OID = 0;

    void ShowData(int32_t oid, bool isTrigger);
    void SetSel(bool selected);
    bool Banned() const { return m_banned; }
    void SetBanned(bool banned);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClickBtn();

    Ref<Velmora::OrganMark> OrganMark;
    Ref<SceneObject> SelObj;
    Ref<SceneObject> BannedObj;
    Ref<Button> OrganBtn;
    Ref<ImageSwitch> SelectedSwitch;
    Ref<ImageSwitch> BannedSwitch;

    bool m_banned = false;
};

} // namespace Velmora
