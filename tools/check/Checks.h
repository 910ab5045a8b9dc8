#pragma once

#include "check/Content.h"

// The content checks, by topic. Each adds to the content's report what the game would pass over in silence, or would
// trip over only in the middle of a run.
namespace Velmora::Check {

// All of them, on a content folder and the assets that OpenContent has opened. Returns the faults.
std::vector<std::string> CheckEverything(const std::string& folder);

// Every asset and table loads, and those that the code names exist.
void CheckLoading(Content& content);
// Ids, class names and asset names in cells lead somewhere.
void CheckReferences(Content& content);
// Screens have as many widgets as the tables call for, and the animation states that code names.
void CheckTemplates(Content& content);
void CheckActors(Content& content);
void CheckOrgans(Content& content);
void CheckAttackLooks(Content& content);
void CheckLevels(Content& content);
// Characters, talents, purchases and the odds of offers.
void CheckProgress(Content& content);
// Run by CheckProgress, with the other talent checks: the immunity after a touch stays sane for every row and every
// run's mix of them.
void CheckPhaseTimes(Content& content);
// Everything that starts locked can be earned.
void CheckUnlocks(Content& content);
// Every kind of thing that the code can do is on a row that play can reach.
void CheckCoverage(Content& content);
void CheckTexts(Content& content);
// The fixed labels of templates.
void CheckLabels(Content& content);
void CheckSounds(Content& content);
// Every file of tables, texts and YAML is well-formed UTF-8.
void CheckEncoding(Content& content);

} // namespace Velmora::Check
