#pragma once

#include "bake/Baker.h"

namespace Bake {

// Copies the YAML folders that content/assets.yaml lists and enters each of their documents. Each is resolved once
// here, so that bad syntax or a dangling `extends` fails the build.
void BakeDocuments(Baker& baker);

} // namespace Bake
