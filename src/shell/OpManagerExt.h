#pragma once

#include "shell/OpManager.h"

namespace Velmora {

class ClickEventHandler;

// Short ways to register an operation. The forms without a name use DefaultOpName. `op` is a lambda or
// `Handler(this, &C::M)`; only the second notices that its object is gone.
namespace OpManagerExt {

// With `soundEffect` the button also clicks audibly, whether or not the gate lets the operation through.
void AddClickOp(Button& btn, Operation<> op, bool soundEffect = true);
void AddClickOp(Button& btn, const std::string& opname, Operation<> op, bool soundEffect = true);

void AddClickOp(ClickEventHandler& handler, Operation<> op);
void AddClickOp(ClickEventHandler& handler, const std::string& opname, Operation<> op);
void AddStartDragOp(ClickEventHandler& handler, StartDragOperation op);
void AddStartDragOp(ClickEventHandler& handler, const std::string& opname, StartDragOperation op);
void AddDraggingOp(ClickEventHandler& handler, DragOperation op);
void AddDraggingOp(ClickEventHandler& handler, const std::string& opname, DragOperation op);
void AddEndDragOp(ClickEventHandler& handler, DragOperation op);
void AddEndDragOp(ClickEventHandler& handler, const std::string& opname, DragOperation op);

} // namespace OpManagerExt

} // namespace Velmora
