/*
 * Connects operations to a ClickEventHandler's gesture events by handing the matching event to
 * OpManager. The overloads without a name supply DefaultOpName and forward to the named ones, so
 * both routes meet in one call.
 */
#include "shell/OpManagerExt.h"
#include "shell/ops/ClickEventHandler.h"

namespace Velmora::OpManagerExt {

void AddClickOp(ClickEventHandler& handler, Operation<> op)
{
    AddClickOp(handler, DefaultOpName, std::move(op));
}

void AddClickOp(ClickEventHandler& handler, const std::string& opname, Operation<> op)
{
    OpManager::I().AddClickOp(handler.OnClicked(), opname, std::move(op));
}

void AddStartDragOp(ClickEventHandler& handler, StartDragOperation op)
{
    AddStartDragOp(handler, DefaultOpName, std::move(op));
}

void AddStartDragOp(ClickEventHandler& handler, const std::string& opname, StartDragOperation op)
{
    OpManager::I().AddEventHandle_StarDragOp(handler.OnStartDragging(), opname, std::move(op));
}

void AddDraggingOp(ClickEventHandler& handler, DragOperation op)
{
    AddDraggingOp(handler, DefaultOpName, std::move(op));
}

// Listeners here are not enough to receive a drag: Hold and GetDragTarget look at the start event,
// so a handler whose OnStartDragging is empty when the drag begins gets no dragging or end events.
void AddDraggingOp(ClickEventHandler& handler, const std::string& opname, DragOperation op)
{
    OpManager::I().AddEventHandle_DraggingOp(handler.OnDragging(), opname, std::move(op));
}

void AddEndDragOp(ClickEventHandler& handler, DragOperation op)
{
    AddEndDragOp(handler, DefaultOpName, std::move(op));
}

void AddEndDragOp(ClickEventHandler& handler, const std::string& opname, DragOperation op)
{
    OpManager::I().AddEventHandle_EndDragOp(handler.OnEndDragging(), opname, std::move(op));
}

} // namespace Velmora::OpManagerExt
