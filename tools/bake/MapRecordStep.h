#pragma once

#include "bake/Baker.h"

namespace Bake {

// Enters the map records into the manifest by rule: content/maps/records/lab.yaml is "maps/records/lab", in the file
// maps/records/lab.bytes. velmora-maps writes those files in a build step of its own, so the bake needs only the names,
// and a change to a record or to the class that writes it does not re-run the bake.
void ListMapRecords(Baker& baker);

} // namespace Bake
