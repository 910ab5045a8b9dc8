/*
 * Runs the listed checks in order on one Content, so they share its cached tables and assets and
 * add to one report, whose faults are returned.
 */
#include "check/Checks.h"

namespace Velmora::Check {

std::vector<std::string> CheckEverything(const std::string& folder)
{
    Content content(folder);
    for (const auto check :
         {CheckLoading, CheckReferences, CheckTemplates, CheckActors, CheckOrgans, CheckAttackLooks, CheckLevels,
          CheckProgress, CheckUnlocks, CheckCoverage, CheckTexts, CheckLabels, CheckSounds})
        content.report.Attempt("a check could not finish", [&] { check(content); });
    return content.report.Faults();
}

} // namespace Velmora::Check
