/*
 * Gives the input back to its own pool first, then resets the result, which would otherwise lose
 * the pointer.
 */
#include "skills/damage/DamageCalcResult.h"

namespace Velmora {

void DamageCalcResult::OnRelease()
{
    if (Wrap)
        ObjectPool<DamageCalcInputDataWrap>::I().Release(Wrap);
    *this = DamageCalcResult();
}

} // namespace Velmora
