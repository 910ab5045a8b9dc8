// velmora-maps SOURCE OUTPUT: writes the map record of one document of content/maps/records. The build runs it for
// each record, apart from the bake, so that a change to the record class re-bakes the records and nothing else.

#include "base/Object.h"
#include "maps/MapRecord.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: velmora-maps RECORD.yaml RECORD.bytes\n", stderr);
        return 2;
    }
    try {
        Maps::BakeMapRecord(argv[1], argv[2]);
        Base::Object::DrainReleaseQueue();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
