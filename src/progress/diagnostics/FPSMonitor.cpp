/*
 * Samples the frame rate once per interval into a ring of ten values and shows their mean.
 */
#include "progress/diagnostics/FPSMonitor.h"

#include "engine/ui/Text.h"

#include <numeric>

namespace Velmora {

void FPSMonitor::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("Text", Text);
    fields.Optional("interval", interval);
}

void FPSMonitor::OnFrame()
{
    elapsed += Time::Delta();
    if (elapsed < interval)
        return;
    // The remainder is kept, so a sample taken late does not delay the next.
    elapsed -= interval;
    datas[++index % count] = 1 / Time::Delta();
    Text->SetText(std::to_string(ToInt(std::accumulate(datas.begin(), datas.end(), 0.0f) / count)));
}

} // namespace Velmora
